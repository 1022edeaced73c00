#include "ui/resumos/BlocoContaBancaria.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

BlocoContaBancaria BlocoContaBancaria::montar(QGroupBox* quadro, TGrupoCampos& campos,
                                              std::function<InformacoesBancarias*()> fonte) {
    BlocoContaBancaria b;
    auto* grade = new QGridLayout;
    static_cast<QGridLayout*>(quadro->layout())->addLayout(grade, quadro->layout()->count(), 0, 1, 2);
    const auto campo = [quadro](const char* nome, int tamanho) {
        auto* edicao = new QLineEdit(quadro);
        edicao->setObjectName(QString::fromLatin1(nome));
        edicao->setMaxLength(tamanho);
        return edicao;
    };
    b.banco = new TCaixaCodigo(quadro);
    b.banco->setObjectName(QStringLiteral("cbBanco"));
    b.banco->setTamanhoCodigo(3);
    b.banco->setSomenteDigitos(true);
    b.nomeBanco = new TBevelLabel(quadro);
    b.nomeBanco->setObjectName(QStringLiteral("lbNomeBanco"));
    b.agencia = campo("edAgencia", 5);
    b.dvAgencia = campo("edDVAgencia", 1);
    b.conta = campo("edConta", 13);
    b.dvConta = campo("edDVConta", 2);

    const auto rotulo = [&](const QString& texto, QWidget* buddy, int linha, int coluna) {
        auto* r = new QLabel(texto, quadro);
        r->setBuddy(buddy);
        grade->addWidget(r, linha, coluna);
    };
    rotulo(QStringLiteral("Banco"), b.banco, 0, 0);
    grade->addWidget(b.banco, 0, 1);
    grade->addWidget(b.nomeBanco, 0, 2, 1, 3);
    rotulo(QStringLiteral("Agência"), b.agencia, 1, 0);
    grade->addWidget(b.agencia, 1, 1);
    rotulo(QStringLiteral("DV"), b.dvAgencia, 1, 2);
    grade->addWidget(b.dvAgencia, 1, 3);
    rotulo(QStringLiteral("Conta Corrente"), b.conta, 2, 0);
    grade->addWidget(b.conta, 2, 1);
    rotulo(QStringLiteral("DV"), b.dvConta, 2, 2);
    grade->addWidget(b.dvConta, 2, 3);
    grade->setColumnStretch(4, 1);

    using I = InformacoesBancarias;
    TVinculador<I> v(campos, std::move(fonte));
    v.codigo(b.banco, b.nomeBanco, &I::codigoBanco, &I::setCodigoBanco).validar([](const QString& codigo) {
        if (!codigo.trimmed().isEmpty()) {
            I::validarBanco(codigo);
        }
    });
    v.texto(b.agencia, &I::codigoAgencia, &I::setCodigoAgencia).tamanho(5);
    v.texto(b.dvAgencia, &I::dvAgencia, &I::setDVAgencia).tamanho(1);
    v.texto(b.conta, &I::contaCorrente, &I::setContaCorrente).tamanho(13);
    v.texto(b.dvConta, &I::dvContaCorrente, &I::setDVContaCorrente).tamanho(2);
    return b;
}

Declaracao::ContaRestituicao BlocoContaBancaria::carregar(FachadaZORB& fachada, Declaracao& declaracao,
                                                          TGrupoCampos& campos) const {
    banco->preencher(*fachada.recuperarTabela(TabelaCodigo::Bancos), 30, 400);
    const auto caso = declaracao.ajustarContaRestituicao();
    const bool habilitar = caso == Declaracao::ContaRestituicao::Informada;
    for (QWidget* w : {static_cast<QWidget*>(banco), static_cast<QWidget*>(agencia), static_cast<QWidget*>(dvAgencia),
                       static_cast<QWidget*>(conta), static_cast<QWidget*>(dvConta)}) {
        // The style paints a disabled field in the colour of a button face.
        w->setEnabled(habilitar);
    }
    campos.carregar();
    return caso;
}
