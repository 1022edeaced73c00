#pragma once
// What the window tests share: a working folder with the code tables and the facade over it, the
// dialog recorder (a question without a scripted answer fails the test), declarations created as
// the new-declaration dialog creates them, and a small ficha form that counts what the main window
// asks of it.

#include "apoio/PastaDeTrabalho.h"

#include "fachada/FachadaZORB.h"
#include "ui/fichas/TFrameGenerico.h"
#include "util/DialogosGravados.h"
#include "util/Excecoes.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <memory>

class AmbienteJanela : public PastaDeTrabalho {
protected:
    void SetUp() override {
        PastaDeTrabalho::SetUp();
        m_dialogos = std::make_shared<DialogosGravados>();
        TMsgErro::instalarDialogos(m_dialogos);
    }
    void TearDown() override {
        EXPECT_FALSE(m_dialogos->houveInesperado()) << m_dialogos->inesperados().join(u'\n').toStdString();
        EXPECT_EQ(m_dialogos->respostasRestantes(), 0) << "respostas do roteiro não usadas";
        TMsgErro::instalarDialogos(nullptr);
        QApplication::processEvents();
        PastaDeTrabalho::TearDown();
    }

    // A stored declaration, closed again, as the index lists it.
    IdDeclaracao criarDeclaracao(const QString& cpf, const QString& nome, bool completa = true) {
        IdDeclaracao id;
        id.setCPF(cpf);
        id.setIdentificador(id.cpf());
        id.setNome(nome);
        id.setCompleta(completa);
        auto fachada = FabricaZORB::obterFachada();
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        fachada->fecharDeclaracao();
        return id;
    }

    bool existeArquivoDEC(const QString& cpf) const {
        return QFile::exists(caminho(QStringLiteral("Dados/") + cpf + QStringLiteral("/DEC") + cpf +
                                     QStringLiteral(".xml")));
    }

    void escreverIni(const QString& conteudo) {
        QFile arquivo(caminho(QStringLiteral("ZORB2003.INI")));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(conteudo.toUtf8());
    }

    QString lerIni() const {
        QFile arquivo(caminho(QStringLiteral("ZORB2003.INI")));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            return QString();
        }
        return QString::fromUtf8(arquivo.readAll());
    }

    std::shared_ptr<DialogosGravados> m_dialogos;
};

// A ficha form that records the main window's calls. Its field "Campo" is the only one it can show
// for a pending issue; any other field is refused as a form refuses a field it does not know.
class TfmTeste : public TFrameGenerico {
public:
    explicit TfmTeste(const QString& titulo) : TFrameGenerico(titulo) {
        m_outro = new QLineEdit(this);
        m_outro->setObjectName(QStringLiteral("edOutro"));
        m_campo = new QLineEdit(this);
        m_campo->setObjectName(QStringLiteral("edCampo"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_outro);
        layout->addWidget(m_campo);
    }

    void Carregar(const IdDeclaracao& id) override {
        ++carregamentos;
        eventos << QStringLiteral("carregar");
        ultimaId = id;
        setControleInicial(m_outro);
        // Single-record forms are marked changed while loading, so that leaving them stores.
        SetAlterado(true);
        if (aoCarregar) {
            aoCarregar(*this);
        }
    }
    void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override {
        ++carregamentosPendencia;
        ultimaPendencia = pendencia;
        Carregar(id);
        if (pendencia.campo != u"Campo") {
            throw EErroZorb(QStringLiteral("O campo pendente especificado não foi tratado pela ficha: ") + Titulo());
        }
        setControleInicial(m_campo);
    }
    void Salvar() override {
        ++salvamentos;
        eventos << QStringLiteral("salvar");
    }
    void DefinirLocalizacao(const QString& textoNoPai) override { eventos << QStringLiteral("local:") + textoNoPai; }
    void Atualizar() override { ++atualizacoes; }
    void TeclaTab() override { ++teclasTab; }
    void CtrlDelete() override { ++ctrlDelete; }
    bool confirmarCampoAtual() override {
        ++confirmacoes;
        if (aoConfirmar) {
            aoConfirmar();
        }
        return aceitarCampo;
    }

    QLineEdit* campo() const { return m_campo; }
    QLineEdit* outro() const { return m_outro; }

    int carregamentos = 0;
    int carregamentosPendencia = 0;
    int salvamentos = 0;
    int atualizacoes = 0;
    int teclasTab = 0;
    int ctrlDelete = 0;
    int confirmacoes = 0;
    bool aceitarCampo = true;
    // Loads, saves and locations, in order.
    QStringList eventos;
    // Also told of each confirmation (the form may be gone when the test looks).
    std::function<void()> aoConfirmar;
    // Run at the end of each load (a question the form asks while it loads).
    std::function<void(TfmTeste&)> aoCarregar;
    IdDeclaracao ultimaId;
    Pendencia ultimaPendencia{false, 0, QString(), QString(), QString()};

private:
    QLineEdit* m_campo = nullptr;
    QLineEdit* m_outro = nullptr;
};
