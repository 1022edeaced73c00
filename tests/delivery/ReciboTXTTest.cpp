// The receipt of a delivered declaration: the signature of its "RC" line and the control file
// "CONTROL.BIN" with its scrambled part.

#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/DocumentoControlBin.h"
#include "util/Excecoes.h"
#include "util/HashAdaptor.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

namespace {

// Builds receipt records by hand and checks what is read back from them. linhaRC fills an "RC"
// line with one fixed moment, and its signature must be computed from those same values, the file
// hash and the CPF for conferirAssinatura to accept it. A receipt file made of "HC", "RC" and "TC"
// lines is then checked against a declaration's CPF. CONTROL.BIN is generated, read back, and then
// read again with one bit flipped, cut short and empty, to check its three error messages.
const QString Cpf = QStringLiteral("12345678909");
const QString Hash = QStringLiteral("0987654321");

// calcularControle runs after every field is set, including the signature passed in; the moment
// 30/4/2003 23:59:01 must match the one used to compute that signature.
TRegistroZORBTXT linhaRC(const QString& assinatura) {
    TRegistroZORBTXT rc(FamiliaTXT::Recibo, QStringLiteral("RC"));
    rc.campo(QStringLiteral("NR_REG")).atribuirTexto(QStringLiteral("RC"));
    rc.campo(QStringLiteral("NR_CPF")).atribuirTexto(Cpf);
    const std::pair<const char*, int> momento[] = {{"DIAREC", 30}, {"MESREC", 4}, {"ANOREC", 2003},
                                                   {"HORAREC", 23}, {"MINREC", 59}, {"SEGREC", 1}};
    for (const auto& [campo, valor] : momento) {
        rc.campo(QString::fromLatin1(campo)).atribuirInteiro(valor);
    }
    rc.campo(QStringLiteral("ASSINATURA")).atribuirTexto(assinatura);
    rc.campo(QStringLiteral("GATEWAY")).atribuirInteiro(0);
    rc.campo(QStringLiteral("IN_APLIC_TRANSM")).atribuirInteiro(1);
    rc.calcularControle();
    return rc;
}

// Returns the message of an Excecao thrown by passo, or an empty string when nothing is thrown;
// other exception types are not caught.
QString mensagem(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const Excecao& e) {
        return e.mensagem();
    }
    return {};
}

TEST(ReciboEntrega, TheSignatureBelongsToOneDeclaration) {
    // The CPF is prefixed with "000" and the same six moment values as in linhaRC are passed, so
    // the signature matches the line.
    const QString assinatura = HashAdaptor::assinaturaDe(QStringLiteral("000") + Cpf, Hash, 30, 4, 2003, 23, 59, 1);
    TRegistroZORBTXT rc = linhaRC(assinatura);
    ASSERT_EQ(rc.tamanho(), 99);
    // A changed file hash gives a different signature for the same CPF and moment, which rejects
    // the receipt.
    EXPECT_EQ(mensagem([&] { rc.conferirAssinatura(Hash); }), QString());
    // The receipt of another declaration (another file hash) for the same CPF.
    EXPECT_EQ(mensagem([&] { rc.conferirAssinatura(QStringLiteral("0987654322")); }),
              QStringLiteral("As informações do recibo da declaração não correspondem à declaração selecionada.\r"
                             "O recibo não será impresso."));
    TRegistroZORBTXT hc(FamiliaTXT::Recibo, QStringLiteral("HC"));
    // Checking a signature on a record that is not "RC" fails with its own message.
    EXPECT_EQ(mensagem([&] { hc.conferirAssinatura(Hash); }), QStringLiteral("Registro de complemento de recibo errado."));

    // The three lines of a receipt file read back against the declaration's CPF.
    TRegistroZORBTXT cabecalho(FamiliaTXT::Recibo, QStringLiteral("HC"));
    cabecalho.campo(QStringLiteral("NR_REG")).atribuirTexto(QStringLiteral("HC"));
    cabecalho.campo(QStringLiteral("NR_CPF")).atribuirTexto(Cpf);
    cabecalho.calcularControle();
    TRegistroZORBTXT fim(FamiliaTXT::Recibo, QStringLiteral("TC"));
    fim.campo(QStringLiteral("NR_REG")).atribuirTexto(QStringLiteral("TC"));
    fim.campo(QStringLiteral("NR_CPF")).atribuirTexto(Cpf);
    fim.calcularControle();
    DocumentoAjusteTXT recibo(FamiliaTXT::Recibo, {}, QStringLiteral("/x/12345678.REC"));
    // The three lines joined by CR LF and converted to Latin-1 stand in for the bytes of a receipt
    // file; the path is only used as a name.
    recibo.lerConteudo((cabecalho.linha() + QStringLiteral("\r\n") + rc.linha() + QStringLiteral("\r\n") + fim.linha() +
                        QStringLiteral("\r\n"))
                           .toLatin1());
    IdDeclaracao id;
    id.setCPF(Cpf);
    EXPECT_EQ(mensagem([&] { recibo.verificarRecibo(id); }), QString());
    IdDeclaracao outro;
    outro.setCPF(QStringLiteral("11144477735"));
    // verificarRecibo compares the CPF in the receipt with the declaration's CPF.
    EXPECT_EQ(mensagem([&] { recibo.verificarRecibo(outro); }),
              QStringLiteral("Recibo não pertence ao CPF 11144477735.\rOperação cancelada."));
    const ListaRegistros lidos = recibo.registrosDoTipo(QStringLiteral("RC"));
    ASSERT_EQ(lidos.size(), 1u);
    // The RC record read back from the text still passes the signature check.
    EXPECT_EQ(mensagem([&] { lidos.front()->conferirAssinatura(Hash); }), QString());
}

TEST(ControlBin, ScrambledSignatureReadBack) {
    const QByteArray arquivo = DocumentoControlBin::gerar(QStringLiteral("RECEPTOR"), QStringLiteral("LOTE 7"),
                                                          QStringLiteral("30/04/2003"), QStringLiteral("23:59:01"), Hash);
    // The first 64 characters are scrambled: each has its top bit set, none is a line break.
    ASSERT_EQ(arquivo.size(), 74 + 2);
    for (qsizetype i = 0; i < 64; ++i) {
        EXPECT_GE(static_cast<unsigned char>(arquivo.at(i)), 0x80) << i;
    }
    EXPECT_FALSE(arquivo.left(64).contains("ZORB"));
    // The ten digits are the CRC-32 of the 64 scrambled bytes with seed 0, written as ten decimal
    // digits.
    EXPECT_EQ(arquivo.mid(64, 10), HashAdaptor::dezDigitos(HashAdaptor::crc32(arquivo.constData(), 64, 0)).toLatin1());

    DocumentoControlBin controle(QStringLiteral("/x/CONTROL.BIN"));
    controle.lerConteudo(arquivo);
    EXPECT_TRUE(controle.assinaturaConfere(Hash));
    EXPECT_FALSE(controle.assinaturaConfere(QStringLiteral("0987654322")));
    EXPECT_EQ(controle.registro().campo(QStringLiteral("NR_LOTE")).comoTexto(), QStringLiteral("LOTE 7"));

    QByteArray alterado = arquivo;
    // Flipping one bit inside the scrambled part breaks the CRC check, which gives the "invalid"
    // message.
    alterado[10] = static_cast<char>(alterado.at(10) ^ 0x01);
    DocumentoControlBin outro(QStringLiteral("/x/CONTROL.BIN"));
    EXPECT_EQ(mensagem([&] { outro.lerConteudo(alterado); }), QStringLiteral("Arquivo Control.Bin inválido"));
    // A file shorter than the full length is reported as a corrupted receipt, and an empty one as
    // a read error.
    EXPECT_EQ(mensagem([&] { outro.lerConteudo(arquivo.left(50)); }),
              QStringLiteral("Arquivo de recibo de entrega da declaração corrompido. O recibo não será impresso."));
    EXPECT_EQ(mensagem([&] { outro.lerConteudo(QByteArray()); }), QStringLiteral("Erro lendo arquivo Control.Bin"));
}

} // namespace
