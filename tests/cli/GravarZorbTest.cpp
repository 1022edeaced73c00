// `zorb gravar` and `zorb verificar-arquivo` end to end: the refusals of the writing flow, the file
// written into GRAVADAS, written again over a ".BAK", and read back and checked.
#include "AmbienteFerramenta.h"

#include "util/Cp1252.h"

using namespace ferramenta;
using namespace Qt::Literals::StringLiterals;

namespace {

class GravarZorb : public AmbienteFerramenta {
protected:
    QString arquivo(const QString& cpf, const QString& extensao = u"DEC"_s) const {
        return caminho(u"GRAVADAS/"_s + cpf + u"-ZORB-2003-2002-ORIGI."_s + extensao);
    }
    QString estado(const QString& cpf) const {
        for (const QString& linha : zorb({u"listar"_s}).linhas()) {
            if (linha.startsWith(cpf)) {
                return linha.section(u'\t', 3, 3);
            }
        }
        return {};
    }
};

TEST_F(GravarZorb, BlockingErrorsWriteNothing) {
    criar(CpfA, u"JOSE DA SILVA"_s, true);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);
    const Resultado r = zorb({u"gravar"_s, CpfA});
    EXPECT_EQ(r.codigo, 2) << r.erros.toStdString();
    EXPECT_EQ(r.saida, QString());
    EXPECT_TRUE(r.erros.contains(u"ERRO\t"_s)) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(u"erros impeditivos"_s)) << r.erros.toStdString();
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
    EXPECT_EQ(estado(CpfA), u"nao-gravada"_s);
}

TEST_F(GravarZorb, WritesChecksAndWritesAgain) {
    criar(CpfA, u"JOSE DA SILVA"_s, true);
    preencher(CpfA, tituloValido());
    substituirSecoes(CpfA, rendimentos(u"3173,1"_s));

    Resultado r = zorb({u"gravar"_s, CpfA});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(r.linhas().last(), arquivo(CpfA));
    EXPECT_EQ(estado(CpfA), u"gravada"_s);
    QFile escrito(arquivo(CpfA));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray bytes = escrito.readAll();
    escrito.close();
    EXPECT_TRUE(bytes.startsWith("ZORB    200320021200"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(Cp1252::decodificar(bytes).contains(u"\r\nT9"_s + CpfA));

    // Read back: CPF, name and the receipt number (the header's hash and its two check digits).
    r = zorb({u"verificar-arquivo"_s, arquivo(CpfA)});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList campos = r.saida.trimmed().split(u'\t');
    ASSERT_EQ(campos.size(), 3);
    EXPECT_EQ(campos.at(0), CpfA);
    EXPECT_EQ(campos.at(1), u"JOSE DA SILVA"_s);
    EXPECT_EQ(campos.at(2).left(10), QString::fromLatin1(bytes.mid(101, 10)));
    EXPECT_EQ(campos.at(2).size(), 12);

    // Any byte changed is refused, with the message of the first failure.
    for (const qsizetype posicao : {qsizetype(60), bytes.size() / 2, bytes.size() - 5}) {
        QByteArray alterado = bytes;
        alterado[posicao] = alterado.at(posicao) == '1' ? '2' : '1';
        const QString copia = caminho(u"copia/"_s + QFileInfo(arquivo(CpfA)).fileName());
        QDir().mkpath(QFileInfo(copia).path());
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(alterado);
        f.close();
        r = zorb({u"verificar-arquivo"_s, copia});
        EXPECT_EQ(r.codigo, 1) << posicao;
        EXPECT_EQ(r.saida, QString());
        EXPECT_FALSE(r.erros.isEmpty());
    }

    // Written again: the previous file is kept as ".BAK".
    r = zorb({u"gravar"_s, CpfA});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    QFile bak(arquivo(CpfA, u"BAK"_s));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), bytes);
}

TEST_F(GravarZorb, RefusalsAndWhatIsOnlyTold) {
    criar(CpfA, u"JOSE DA SILVA"_s, true);
    preencher(CpfA, QString());
    // 2000,00 withheld where 3173,10 is due: tax to pay, and the simplified model is better.
    substituirSecoes(CpfA, rendimentos(u"2000"_s));

    // A folder the user names must exist.
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);
    Resultado r = zorb({u"gravar"_s, CpfA, u"--destino"_s, caminho(u"nao-existe"_s)});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erros.contains(u"Pasta de gravação não encontrada: "_s + caminho(u"nao-existe/."_s)))
        << r.erros.toStdString();
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
    EXPECT_EQ(estado(CpfA), u"nao-gravada"_s);

    // Warnings are told and the file written; the better model is told, never taken.
    QDir().mkpath(caminho(u"destino"_s));
    r = zorb({u"gravar"_s, CpfA, u"--destino="_s + caminho(u"destino"_s)});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(u"AVISO\t"_s)) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(u"simplificado é mais favorável"_s)) << r.erros.toStdString();
    EXPECT_EQ(r.linhas().last(), caminho(u"destino/"_s) + CpfA + u"-ZORB-2003-2002-ORIGI.DEC"_s);
    EXPECT_TRUE(zorb({u"listar"_s}).saida.contains(u"\tcompleta\tgravada"_s));
}

TEST_F(GravarZorb, ARefundNeedsItsAccount) {
    criar(CpfB, u"MARIA SOUZA"_s, true);
    preencher(CpfB, tituloValido());
    substituirSecoes(CpfB, rendimentos(u"5000"_s));
    Resultado r = zorb({u"gravar"_s, CpfB});
    EXPECT_EQ(r.codigo, 1) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(u"zorb conta"_s)) << r.erros.toStdString();
    EXPECT_FALSE(QFile::exists(arquivo(CpfB)));

    r = zorb({u"conta"_s, CpfB, u"001"_s, u"1234"_s, u"5"_s, u"123456"_s, u"01"_s});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    r = zorb({u"gravar"_s, CpfB});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(zorb({u"verificar-arquivo"_s, arquivo(CpfB)}).codigo, 0);
}

} // namespace
