#pragma once
// A working folder with one new declaration, the recorder of dialogs installed (any question it was
// not told to answer fails the test), and an active window that hosts a ficha form as the main
// window's ficha area does. The saved files are read back with pugixml.

#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "store/FerramentasXML.h"
#include "ui/fichas/TFrameGenerico.h"
#include "util/DialogosGravados.h"
#include "util/QStringGTest.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <pugixml.hpp>

#include <memory>

class AmbienteFicha : public PastaDeTrabalho {
protected:
    static inline const QString Cpf = QStringLiteral("11111111111");
    static inline const QString Nome = QStringLiteral("JOSE DA SILVA");

    void SetUp() override {
        PastaDeTrabalho::SetUp();
        m_dialogos = std::make_shared<DialogosGravados>(DialogosGravados::Inesperado::Anotar);
        TMsgErro::instalarDialogos(m_dialogos);
        m_fachada = FabricaZORB::obterFachada();
        m_id.setCPF(Cpf);
        m_id.setIdentificador(m_id.cpf());
        m_id.setNome(Nome);
        m_id.setCompleta(true);
        m_fachada->recuperarDeclaracao(m_id);
        m_fachada->salvarDeclaracao(m_id);

        m_janela = std::make_unique<QWidget>();
        m_janela->resize(900, 700);
        auto* layout = new QVBoxLayout(m_janela.get());
        m_host = new QWidget(m_janela.get());
        layout->addWidget(m_host);
        // A field to click outside the form.
        m_fora = new QLineEdit(m_janela.get());
        m_fora->setObjectName(QStringLiteral("fora"));
        layout->addWidget(m_fora);
        m_janela->show();
        m_janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_janela.get()));
    }

    void TearDown() override {
        m_janela.reset();
        EXPECT_FALSE(m_dialogos->houveInesperado()) << m_dialogos->inesperados().join(u'\n').toStdString();
        TMsgErro::instalarDialogos(nullptr);
        if (m_fachada) {
            m_fachada->fecharDeclaracao();
        }
        m_fachada.reset();
        PastaDeTrabalho::TearDown();
    }

    // The form placed in the host and activated for the declaration.
    template <class F>
    std::unique_ptr<F> ativar() {
        auto form = std::make_unique<F>();
        form->Ativar(m_host, m_id);
        QApplication::processEvents();
        return form;
    }

    // The declaration's file as saved.
    pugi::xml_document lerDEC() const {
        pugi::xml_document doc;
        const QString arquivo = caminho(QStringLiteral("Dados/") + Cpf + QStringLiteral("/DEC") + Cpf +
                                        QStringLiteral(".xml"));
        const auto r = doc.load_file(arquivo.toUtf8().constData());
        EXPECT_TRUE(r) << arquivo.toStdString() << ": " << r.description();
        return doc;
    }
    pugi::xml_document lerIndice() const {
        pugi::xml_document doc;
        const QString arquivo = caminho(QStringLiteral("Dados/declaracoes.xml"));
        EXPECT_TRUE(doc.load_file(arquivo.toUtf8().constData())) << arquivo.toStdString();
        return doc;
    }

    // The first element with this local name anywhere below the node, in document order.
    static pugi::xml_node elemento(const pugi::xml_node& raiz, std::string_view local) {
        for (pugi::xml_node n = raiz.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) {
                continue;
            }
            if (FerramentasXML::temNomeLocal(n, local)) {
                return n;
            }
            if (pugi::xml_node achado = elemento(n, local)) {
                return achado;
            }
        }
        return {};
    }
    static QString atributo(const pugi::xml_node& no, const char* nome) { return FerramentasXML::texto(no, nome); }

    // Types into a widget as the user does (the focus goes there first).
    static void digitar(QWidget* campo, const QString& texto) {
        campo->setFocus(Qt::MouseFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(campo)) {
            e->selectAll();
        } else if (auto* c = qobject_cast<QComboBox*>(campo); c && c->lineEdit()) {
            c->lineEdit()->selectAll();
        }
        for (const QChar c : texto) {
            if (c.unicode() < 128) {
                QTest::keyClick(campo, c.toLatin1());
            } else {
                // Letters outside ASCII arrive as text, as a keyboard layout gives them.
                QKeyEvent aperto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent soltura(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(campo, &aperto);
                QApplication::sendEvent(campo, &soltura);
            }
        }
    }
    static void tab(QWidget* campo) { QTest::keyClick(campo, Qt::Key_Tab); }

    QStringList mensagens() const { return m_dialogos->mensagens(); }

    std::shared_ptr<DialogosGravados> m_dialogos;
    std::shared_ptr<FachadaZORB> m_fachada;
    IdDeclaracao m_id;
    std::unique_ptr<QWidget> m_janela;
    QWidget* m_host = nullptr;
    QLineEdit* m_fora = nullptr;
};
