#pragma once
// The notice the rural-activity statement opens with: who has to fill it in, and where the other
// section (Brazil or abroad) is found.

#include "ui/formularios/TfrAviso.h"

class TfrAvisoAberturaAR : public TfrAviso {
    Q_OBJECT
public:
    static inline const QString Titulo = QStringLiteral("ZORB2003");
    static inline const QString Cabecalho = QStringLiteral("DEMONSTRATIVO DA ATIVIDADE RURAL");
    // The conditions, then ("\r" a line break) the pointer to the other section.
    static inline const QString Condicoes = QStringLiteral(
        "Preencha este demonstrativo, caso se enquadre em qualquer uma das condições a seguir:\ra) apurou "
        "resultado positivo da atividade rural, em qualquer montante, se tiver rendimentos de outras atividades e "
        "estiver obrigado a apresentar a Declaração de Ajuste Anual;\rb) o montante de sua participação nas "
        "receitas brutas das unidades rurais exploradas individualmente, em parceria ou em condomínio, em 2002, "
        "foi superior a R$63.480,00, caso tenha exclusivamente receitas de atividade rural;\rc) deseja compensar "
        "prejuízo de anos anteriores e/ou do próprio ano de 2002.\r\r");
    static inline const QString OutraSecaoExterior =
        QStringLiteral("Para informações sobre atividade rural no Exterior, selecione a opção Atividade Rural Exterior");
    static inline const QString OutraSecaoBrasil =
        QStringLiteral("Para informações sobre atividade rural no Brasil, selecione a opção Atividade Rural Brasil");

    // The text shown in the section (false for Brazil): it points to the other one.
    static QString texto(bool exterior) { return Condicoes + (exterior ? OutraSecaoBrasil : OutraSecaoExterior); }

    explicit TfrAvisoAberturaAR(bool exterior, QWidget* parent = nullptr);
};
