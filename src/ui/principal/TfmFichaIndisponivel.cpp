#include "ui/principal/TfmFichaIndisponivel.h"

#include <QLabel>
#include <QVBoxLayout>

TfmFichaIndisponivel::TfmFichaIndisponivel(const QString& titulo, QWidget* parent) : TFrameGenerico(titulo, parent) {
    setObjectName(QStringLiteral("TfmFichaIndisponivel"));
    m_aviso = new QLabel(texto(titulo), this);
    m_aviso->setObjectName(QStringLiteral("aviso"));
    m_aviso->setWordWrap(true);
    m_aviso->setAlignment(Qt::AlignCenter);
    QFont fonte = m_aviso->font();
    fonte.setPointSize(fonte.pointSize() + 1);
    m_aviso->setFont(fonte);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch(1);
    layout->addWidget(m_aviso);
    layout->addStretch(2);
}

QString TfmFichaIndisponivel::texto(const QString& titulo) {
    return QStringLiteral("A ficha \"%1\" ainda não está disponível nesta versão do programa.").arg(titulo);
}

void TfmFichaIndisponivel::Carregar(const IdDeclaracao& /*id*/) {}
