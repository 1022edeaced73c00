#pragma once
// The complete model's "Rendimentos Isentos e Não-Tributáveis" ficha: its texts, its check, and its
// registry, which adds to the typed record what the rural result and the capital-gains and
// foreign-currency statements carry into it.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"
#include "model/CadastroEntidade.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/Transportes.h"

#include <QString>

#include <memory>

struct FichaRendIsentos {
    using Item = RendIsentosNaoTributaveis;

    static inline const QString Nome = QStringLiteral("Rendimentos Isentos e Não-Tributáveis");

    // The labels of the pending issues, one per field.
    struct Campo {
        static inline const QString Lucros = QStringLiteral("Lucros e Dividendos Recebidos");
        static inline const QString Indenizacao =
            QStringLiteral("Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por "
                           "Acidente de Trabalho; e FGTS ");
        static inline const QString Peculio = QStringLiteral(
            "Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente");
        static inline const QString Aposentadoria =
            QStringLiteral("Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de "
                           "Declarante com 65 Anos ou mais");
        static inline const QString Poupanca = QStringLiteral("Rendimentos de Cadernetas de Poupança e Letras Hipotecárias");
        static inline const QString Pensao =
            QStringLiteral("Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou "
                           "Reforma por Acidente em Serviço");
        static inline const QString Patrimonio =
            QStringLiteral("Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade "
                           "Conjugal ou da Unidade Familiar");
        static inline const QString Outros = QStringLiteral("Outros - Especifique");
        static inline const QString AvisoUnico = QStringLiteral("Único Imóvel");
        static inline const QString AvisoMoeda = QStringLiteral("Moeda Estrangeira em Espécie");
        static inline const QString AvisoPequeno = QStringLiteral("Bens de Pequeno Valor");
        static inline const QString AvisoOutros = QStringLiteral("Outros Bens Imóveis (Valor da Redução)");
        static inline const QString IsentosDependente = QStringLiteral("Rendimento Isento Recebido por Dependente");
    };

    // Every amount not negative and within the field, then each dependent's CPF; all item 0 but the
    // dependents', numbered from 0.
    static void verificar(const RendIsentosNaoTributaveis& rend, ListaPendencias& lista);
};

// The record and the values carried into it. Every value is a plain sum, not cut to cents.
class CadastroRendIsentosNaoTributaveis : public CadastroEntidade<FichaRendIsentos> {
public:
    CadastroRendIsentosNaoTributaveis(std::shared_ptr<Repositorio> repositorio, OrigensTransportes origens);

    // The exempt capital gains typed in the ficha and those carried from the capital-gains and
    // foreign-currency statements (the exempt part of the gains on assets bought in foreign currency
    // is carried with the reduction of the gain on other real estate, as the delivery file reports
    // it; nothing is carried for currency in cash); line 02 shows both together.
    GanhosIsentos ganhosCapitalInformados(const IdDeclaracao& id);
    GanhosIsentos ganhosCapitalTransportados(const IdDeclaracao& id);
    Moeda ganhosCapital(const IdDeclaracao& id);
    // The exempt part of the rural result, of Brazil and abroad.
    Moeda parcelaIsentaRural(const IdDeclaracao& id);
    // The exempt income of the dependents.
    Moeda rendimentosDependentes(const IdDeclaracao& id);
    // The rural part, the eight typed lines, both kinds of capital gains and the dependents' income.
    Moeda total(const IdDeclaracao& id);

private:
    RendIsentosNaoTributaveis registro(const IdDeclaracao& id);

    OrigensTransportes m_origens;
};
