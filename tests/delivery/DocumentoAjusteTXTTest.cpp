// The delivery document on its own: counts, hash, header control, receipt block, the file written and
// read back, and every way a changed file is refused.

#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "util/Cp1252.h"
#include "util/Excecoes.h"
#include "util/HashAdaptor.h"
#include "util/QStringGTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

const QString Cpf = QStringLiteral("12345678909");

// Builds an empty record of the given code in the declaration family and stamps the CPF only into
// records that have an NR_CPF field, so the header "ZO" is left as built. somenteSePreenchido is
// passed through: in escrever the empty "27" built with it set never reaches the file, as the
// count in LinesCountsAndHash shows.
std::unique_ptr<TRegistroZORBTXT> registro(const QString& codigo, bool somenteSePreenchido = false) {
    auto r = std::make_unique<TRegistroZORBTXT>(FamiliaTXT::Declaracao, codigo, somenteSePreenchido);
    if (r->temCampo(QStringLiteral("NR_CPF"))) {
        r->campo(QStringLiteral("NR_CPF")).atribuirTexto(Cpf);
    }
    return r;
}

// Wraps one or two records into a list in the given order and skips a null second, so a single
// record can go to acrescentarRegistros the same way as a pair.
ListaRegistros lista(std::unique_ptr<TRegistroZORBTXT> a, std::unique_ptr<TRegistroZORBTXT> b = {}) {
    ListaRegistros l;
    l.push_back(std::move(a));
    if (b) {
        l.push_back(std::move(b));
    }
    return l;
}

// NR_HASH starts at zero because the file hash is only known after every other line is built;
// fecharCabecalho later overwrites it.
std::unique_ptr<TRegistroZORBTXT> cabecalho() {
    auto r = registro(QStringLiteral("ZO"));
    r->campo(QStringLiteral("SISTEMA")).atribuirTexto(QStringLiteral("ZORB"));
    r->campo(QStringLiteral("EXERCICIO")).atribuirInteiro(2003);
    r->campo(QStringLiteral("ANO_BASE")).atribuirInteiro(2002);
    r->campo(QStringLiteral("CODIGO_DISPATRA")).atribuirInteiro(1200);
    r->campo(QStringLiteral("IN_RETIFICADORA")).atribuirTexto(QStringLiteral("0"));
    r->campo(QStringLiteral("TIPO_NI")).atribuirInteiro(1);
    r->campo(QStringLiteral("NR_VERSAO")).atribuirInteiro(100);
    r->campo(QStringLiteral("NM_NOME")).atribuirTexto(QStringLiteral("José da Conceição"));
    r->campo(QStringLiteral("NR_HASH")).atribuirInteiro(0);
    r->campo(QStringLiteral("DT_NASCIM")).atribuirData(QDate(1960, 5, 4));
    r->campo(QStringLiteral("IN_COMPLETA")).atribuirTexto(QStringLiteral("S"));
    r->campo(QStringLiteral("IN_IAP")).atribuirTexto(QStringLiteral("0"));
    r->campo(QStringLiteral("IN_GERADA")).atribuirTexto(QStringLiteral("S"));
    return r;
}

// An asset record flagged to be written only when filled, with code 11, a description and the
// current value.
std::unique_ptr<TRegistroZORBTXT> bem(const QString& texto, double valor) {
    auto r = registro(QStringLiteral("27"), true);
    r->campo(QStringLiteral("CD_BEM")).atribuirInteiro(11);
    r->campo(QStringLiteral("TX_BEM")).atribuirTexto(texto);
    r->campo(QStringLiteral("VR_ATUAL")).atribuirDecimal(valor);
    return r;
}

// A small delivery file: header, "16", two assets (one empty, dropped), "29", trailer, receipt block.
QString escrever(const QString& caminho) {
    // The order of calls matters: the trailer is closed before normalising, the hash is taken from
    // the normalised lines, the header is closed with that hash, and the receipt block chains on
    // from the same hash before anything is written.
    DocumentoAjusteTXT documento(FamiliaTXT::Declaracao, {}, caminho);
    documento.acrescentarRegistros(lista(cabecalho()));
    auto identificacao = registro(QStringLiteral("16"));
    identificacao->campo(QStringLiteral("IDENT_NM_NOME")).atribuirTexto(QStringLiteral("José da Conceição"));
    identificacao->campo(QStringLiteral("NR_QUOTAS")).atribuirInteiro(1);
    documento.acrescentarRegistros(lista(std::move(identificacao)));
    // The second record of this pair is an empty asset flagged only-when-filled; the file ends up
    // with two "27" lines, one from this call and one from the next.
    documento.acrescentarRegistros(lista(bem(QStringLiteral("Casa na praia"), 150000), registro(QStringLiteral("27"), true)));
    documento.acrescentarRegistros(lista(bem(QStringLiteral("Apartamento"), 1.5)));
    auto conjuge = registro(QStringLiteral("29"), true);
    // The common-assets question is left unanswered, yet the "29" record still reaches the file
    // between the assets and the trailer.
    conjuge->campo(QStringLiteral("BENS_COMUNS")).atribuirTriestado(RespostaSN::NaoRespondida);
    documento.acrescentarRegistros(lista(std::move(conjuge)));
    // Closing the trailer counts the records added so far, so every acrescentarRegistros call must
    // come before it.
    documento.fecharTrailer(Cpf);
    documento.normalizar();
    // Taken after normalizar, because the lines are upper-cased and stripped of accents there and
    // the hash covers the written text.
    const QString hash = documento.calcularHashArquivo();
    documento.fecharCabecalho(hash);
    ListaRegistros bloco;
    bloco.push_back(registro(QStringLiteral("HR")));
    auto dr = registro(QStringLiteral("DR"));
    dr->campo(QStringLiteral("NM_NOME ")).atribuirTexto(QStringLiteral("José"));
    dr->campo(QStringLiteral("VR_IMPPAGAR")).atribuirDecimal(10);
    bloco.push_back(std::move(dr));
    bloco.push_back(registro(QStringLiteral("R9")));
    // The receipt block gets the same hash so its own control continues the chain from it.
    documento.acrescentarBlocoRecibo(std::move(bloco), hash);
    documento.gravarArquivo();
    return hash;
}

// Reads the whole file, checks that it ends with CRLF, decodes it from CP1252 and splits on CRLF;
// the split leaves one empty piece after the final CRLF, which is removed. For example,
// "A\r\nB\r\n" gives A, B.
QStringList linhasDe(const QString& caminho) {
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList linhas = Cp1252::decodificar(bytes).split(QStringLiteral("\r\n"));
    linhas.removeLast();
    return linhas;
}

// Replaces the file with raw bytes so a test can plant any content; the ASSERT only returns from
// this helper.
void gravarBytes(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(bytes);
}

// CRC-32 of the CP1252 bytes, continued from estado: 0 starts a fresh CRC, and passing an earlier
// result gives the CRC of both texts joined, which is how the file hash chains line after line.
std::uint32_t crc(const QString& texto, uLong estado) {
    const QByteArray bytes = Cp1252::codificar(texto);
    return static_cast<std::uint32_t>(
        ::crc32(estado, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
}

// Ten zero-padded decimal digits; the largest 32-bit value has ten digits, so every CRC fits. For
// example, 12345 gives "0000012345".
QString dez(std::uint32_t v) { return QStringLiteral("%1").arg(v, 10, 10, QLatin1Char('0')); }

class DocumentoAjuste : public testing::Test {
protected:
    // The short name derived from this file name goes into the header's control, so the name has
    // to keep this shape for the file to verify.
    void SetUp() override {
        ASSERT_TRUE(m_pasta.isValid());
        m_caminho = m_pasta.filePath(Cpf + QStringLiteral("-ZORB-2003-2002-ORIGI.DEC"));
        m_hash = escrever(m_caminho);
        m_linhas = linhasDe(m_caminho);
    }

    // The message of verificarArquivo on the file, or empty when it passes.
    QString verificar(const QString& caminho) {
        // verificarArquivo is run through a fresh repository on the path, so each call sees what
        // is on disk at that moment.
        try {
            RepositorioDeclaracaoCentralTXT(FamiliaTXT::Declaracao, {}, caminho).verificarArquivo();
            return {};
        } catch (const Excecao& e) {
            return e.mensagem();
        }
    }

    QTemporaryDir m_pasta;
    QString m_caminho;
    QString m_hash;
    QStringList m_linhas;
};

TEST_F(DocumentoAjuste, LinesCountsAndHash) {
    // Header, "16", two assets (the empty one dropped), "29", trailer, then the receipt block.
    ASSERT_EQ(m_linhas.size(), 9);
    QStringList codigos;
    for (const QString& linha : m_linhas) {
        codigos.append(linha.left(2));
    }
    EXPECT_EQ(codigos.join(u','), QStringLiteral("ZO,16,27,27,29,T9,HR,DR,R9"));

    // Every line but the header carries the control of the rest of it, all upper case without accents.
    for (qsizetype i = 1; i < m_linhas.size(); ++i) {
        const QString& linha = m_linhas.at(i);
        EXPECT_EQ(linha.right(10), dez(crc(linha.left(linha.size() - 10), 0))) << i;
        // textoParaTXT must leave the line unchanged, which shows the written text is already
        // normalised.
        EXPECT_EQ(linha, textoParaTXT(linha));
    }
    EXPECT_TRUE(m_linhas.at(1).contains(QStringLiteral("JOSE DA CONCEICAO")));

    // The trailer: the header and every counted line, and the lines of each code; two runs of "27".
    const QString& t9 = m_linhas.at(5);
    // Positions 14 to 19 hold the total count: ZO, 16, 27, 27 and 29 make 5; the dropped empty
    // asset is not counted.
    EXPECT_EQ(t9.mid(13, 6), QStringLiteral("000005"));
    EXPECT_EQ(t9.mid(19, 5), QStringLiteral("00001"));   // QT_R16
    EXPECT_EQ(t9.mid(74, 5), QStringLiteral("00002"));   // QT_R27
    EXPECT_EQ(t9.mid(84, 5), QStringLiteral("00001"));   // QT_R29

    // The file hash: chained over every line after the header up to the trailer.
    std::uint32_t estado = 0;
    // The chain starts at the line after the header and includes the trailer (index 5); the header
    // is left out because it holds the result, at positions 102 to 111.
    for (qsizetype i = 1; i <= 5; ++i) {
        estado = crc(m_linhas.at(i), estado);
    }
    EXPECT_EQ(m_hash, dez(estado));
    EXPECT_EQ(m_linhas.at(0).mid(101, 10), m_hash);

    // The header's control covers the short file name and the header line.
    const QString& zo = m_linhas.at(0);
    // The header is 248 characters long, so its first 238 are everything before its own
    // 10-character control.
    EXPECT_EQ(zo.right(10), dez(crc(QStringLiteral("12345678.DEC") + zo.left(238), 0)));

    // The receipt block chains on from the file hash; "R9" carries the value "DR" left.
    estado = crc(m_linhas.at(6), estado);
    estado = crc(m_linhas.at(7), estado);
    EXPECT_EQ(m_linhas.at(8).mid(16, 10), dez(estado));
    // With every control in place, the file as written passes verification.
    EXPECT_EQ(verificar(m_caminho), QString());
}

TEST_F(DocumentoAjuste, WritingAgainKeepsTheOldFileAsBak) {
    // Writing to the same path again keeps the previous file under the .BAK extension; the content
    // is the same because escrever builds the same records.
    escrever(m_caminho);
    const QString bak = m_pasta.filePath(Cpf + QStringLiteral("-ZORB-2003-2002-ORIGI.BAK"));
    ASSERT_TRUE(QFile::exists(bak));
    EXPECT_EQ(linhasDe(bak), m_linhas);
    EXPECT_EQ(linhasDe(m_caminho), m_linhas);
}

TEST_F(DocumentoAjuste, ReadBackGivesTheSameBytes) {
    // Reading back keeps the raw bytes, so conteudo must equal the file byte for byte.
    DocumentoAjusteTXT lido(FamiliaTXT::Declaracao, {}, m_caminho);
    lido.lerArquivo();
    QFile arquivo(m_caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.conteudo(), arquivo.readAll());
    const ListaRegistros bens = lido.registrosDoTipo(QStringLiteral("27"));
    ASSERT_EQ(bens.size(), 2u);
    // Text comes back in its normalised, upper-case form, and the empty asset is absent.
    EXPECT_EQ(bens.at(0)->campo(QStringLiteral("TX_BEM")).comoTexto(), QStringLiteral("CASA NA PRAIA"));
    EXPECT_DOUBLE_EQ(bens.at(1)->campo(QStringLiteral("VR_ATUAL")).comoDecimal(), 1.5);

    RepositorioDeclaracaoCentralTXT repositorio(FamiliaTXT::Declaracao, {}, m_caminho);
    const IdDeclaracao id = repositorio.identificacao();
    EXPECT_EQ(id.cpf(), Cpf);
    EXPECT_EQ(id.nome(), QStringLiteral("JOSE DA CONCEICAO"));
    EXPECT_TRUE(id.gerada());
    EXPECT_TRUE(id.completa());
    EXPECT_EQ(id.retificadora(), RespostaSN::Nao);
    // nrHash is read from the header and must match the hash computed at write time.
    EXPECT_EQ(repositorio.nrHash(), m_hash);
    // Expected true here; the "DR" record was written with a VR_IMPPAGAR of 10.
    EXPECT_TRUE(repositorio.temImpostoAPagar());
}

TEST_F(DocumentoAjuste, AChangedFileIsRefused) {
    // Each case is the fixture's file with one change, written as CP1252 with CRLF endings.
    const QByteArray original = Cp1252::codificar(m_linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const auto comLinha = [&](qsizetype i, const QString& linha) {
        QStringList linhas = m_linhas;
        linhas[i] = linha;
        return Cp1252::codificar(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };
    QString bemAlterado = m_linhas.at(2);
    // Index 30 falls in the asset's text, so the line no longer matches its own control.
    bemAlterado[30] = u'X';
    QString hashAlterado = m_linhas.at(0);
    // Index 110 is the last digit of NR_HASH; switching between 9 and 8 always changes that digit.
    hashAlterado[110] = hashAlterado[110] == u'9' ? u'8' : u'9';
    // Dropping "R9" means "DR" is the line that fails, so the message names "DR".
    QStringList semUltima = m_linhas;
    semUltima.removeLast();

    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"line changed", comLinha(2, bemAlterado), QStringLiteral("Registro 27 inválido no arquivo.")},
        {"hash changed", comLinha(0, hashAlterado), QStringLiteral("Número de controle do arquivo (NR_HASH) inválido.")},
        {"receipt block cut", Cp1252::codificar(semUltima.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
         QStringLiteral("Registro DR inválido no arquivo.")},
        {"empty line at the end", original + "\r\n", QStringLiteral("Registro  inválido no arquivo.")},
        {"Ctrl-Z at the end", original + "\x1A", QStringLiteral("Registro \x1A inválido no arquivo.")},
        {"short line", comLinha(3, QStringLiteral("27123")), QStringLiteral("Registro 27 inválido no arquivo.")},
        {"trailer line gone", [&] {
             QStringList linhas = m_linhas;
             // Removes the second asset line, which leaves every remaining line valid, but the
             // total no longer matches the count written in "T9".
             linhas.removeAt(3);
             return Cp1252::codificar(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
         }(),
         QStringLiteral("Quantidade total de registros não confere com o registro T9.")},
    };
    // Each case overwrites the same file, so the order of the cases does not matter.
    for (const Caso& caso : casos) {
        gravarBytes(m_caminho, caso.bytes);
        EXPECT_EQ(verificar(m_caminho), caso.mensagem) << caso.nome;
    }
}

TEST_F(DocumentoAjuste, HeaderChecks) {
    // Renamed: the short name no longer matches the header's control.
    const QString renomeado = m_pasta.filePath(QStringLiteral("99345678909-ZORB-2003-2002-ORIGI.DEC"));
    ASSERT_TRUE(QFile::copy(m_caminho, renomeado));
    EXPECT_EQ(verificar(renomeado), QStringLiteral("Número de controle do Header inválido."));

    DocumentoAjusteTXT documento(FamiliaTXT::Declaracao, {}, m_caminho);
    documento.lerArquivo();
    IdDeclaracao outro;
    outro.setCPF(QStringLiteral("11144477735"));
    try {
        // verificarCabecalho compares the header's CPF with the given identity and throws
        // EInvalido when they differ; the message parts are separated by "\r".
        documento.verificarCabecalho(outro);
        FAIL();
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Declaração não pertence ao CPF 11144477735.\rOperação cancelada."));
    }
    IdDeclaracao proprio;
    proprio.setCPF(Cpf);
    EXPECT_NO_THROW(documento.verificarCabecalho(proprio));

    // Text with no header line is refused as not being a declaration at all.
    gravarBytes(m_caminho, "qualquer coisa\r\n");
    EXPECT_EQ(verificar(m_caminho), QStringLiteral("Arquivo não é declaração ZORB.\rOperação cancelada."));
    // A missing file is refused with its full path in the message.
    EXPECT_EQ(verificar(m_pasta.filePath(QStringLiteral("nao-existe.DEC"))),
              QStringLiteral("Arquivo de leitura inválido - ") + m_pasta.filePath(QStringLiteral("nao-existe.DEC")));
}

TEST_F(DocumentoAjuste, AFieldStartingWithABlankAfterNormalisationReadsBack) {
    // "'" becomes a blank: the field reads back trimmed, yet its line's control is the one written.
    DocumentoAjusteTXT documento(FamiliaTXT::Declaracao, {}, m_caminho);
    documento.acrescentarRegistros(lista(cabecalho()));
    documento.acrescentarRegistros(lista(bem(QStringLiteral("'Sítio' do avô"), 10)));
    documento.fecharTrailer(Cpf);
    documento.normalizar();
    documento.fecharCabecalho(documento.calcularHashArquivo());
    documento.gravarArquivo();

    DocumentoAjusteTXT lido(FamiliaTXT::Declaracao, {}, m_caminho);
    lido.lerArquivo();
    // Position 20 on is the asset text: the leading quote became a blank, and the inner quote
    // became a blank next to the existing space, giving two blanks.
    EXPECT_TRUE(lido.linhas().at(1).mid(19).startsWith(QStringLiteral(" SITIO  DO AVO")));
    ListaRegistros bens;
    // Reading the records must not throw, even though the trimmed field no longer matches the text
    // the line's control was computed over.
    ASSERT_NO_THROW(bens = lido.registrosDoTipo(QStringLiteral("27")));
    EXPECT_EQ(bens.at(0)->campo(QStringLiteral("TX_BEM")).comoTexto(), QStringLiteral("SITIO  DO AVO"));
}

TEST(DocumentoTXT, ShortNameAndBakName) {
    // The short name is upper-cased and keeps only the first eight characters of the file name
    // before the extension.
    EXPECT_EQ(DocumentoAjusteTXT::nomeCurto(QStringLiteral("/x/12345678909-zorb-2003-2002-origi.dec")),
              QStringLiteral("12345678.DEC"));
    // The .BAK path keeps the folder and base name and only swaps the extension.
    EXPECT_EQ(DocumentoTXT::caminhoBak(QStringLiteral("/x/a-ORIGI.DEC")), QStringLiteral("/x/a-ORIGI.BAK"));
}

} // namespace
