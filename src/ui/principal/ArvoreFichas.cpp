#include "ui/principal/ArvoreFichas.h"

#include "model/CadastrosDeclaracao.h"
#include "model/DeclaracaoCompleta.h"
#include "model/FichaInformacoesObrigatorias.h"

#include <span>

namespace {

// A node whose text is a ficha's name takes it from the ficha's descriptor.
struct Texto {
    Texto(const char16_t* literal) : valor(QString::fromUtf16(literal)) {}
    Texto(const QString& nome) : valor(nome) {}
    QString valor;
};

struct Linha {
    int nivel;
    Texto texto;
    const char16_t* classe;
};

std::span<const Linha> linhasCompleta() {
    static const Linha linhas[] = {
        {0, u"Declaração Completa", nullptr},
        {1, FichaContribuinte::Nome, u"TFMContribuinte"},
        {1, FichaInformacoesObrigatorias::Nome, u"TFmInformacoesObrigatorias"},
        {1, u"Rend. Trib. Receb. de PJ", nullptr},
        {2, u"pelo Titular", u"TFMRendPJ"},
        {2, u"pelos Dependentes", u"TFMRendPjDependentes"},
        {1, u"Rend. Trib. Receb. de PF/Exterior", u"TfmRendPF"},
        {1, u"Rend. Isentos e não-tributáveis", u"TfmRendimentoIsento"},
        {1, u"Rend. Sujeitos à Trib. Exclusiva/Definitiva", u"TfmTribExcl"},
        {1, FichaImpostoPago::Nome, u"TfmImpPago"},
        {1, FichaDependentes::Nome, u"TFMDependentes"},
        {1, FichaPagamentos::Nome, u"TfmPagtos"},
        {1, FichaBens::Nome, u"TfmBens"},
        {1, FichaDividas::Nome, u"TfmDividas"},
        {1, FichaConjuge::Nome, u"TfmConjuge"},
        {1, FichaInventariante::Nome, u"TfmInventariante"},
    };
    return linhas;
}

std::span<const Linha> linhasSimplificada() {
    static const Linha linhas[] = {
        {0, u"Declaração Simplificada", nullptr},
        {1, FichaContribuinte::Nome, u"TFMContribuinte"},
        {1, FichaInformacoesObrigatorias::Nome, u"TFmInformacoesObrigatorias"},
        {1, u"Rend. Trib. Receb. de PJ", nullptr},
        {2, u"pelo Titular", u"TFMRendPJ"},
        {2, u"pelos Dependentes", u"TFMRendPjDependentes"},
        {1, FichaRendImpostoPago::Nome, u"TfmRendImpPago"},
        {1, FichaBens::Nome, u"TfmBens"},
        {1, FichaDividas::Nome, u"TfmDividas"},
        {1, FichaConjuge::Nome, u"TfmConjuge"},
        {1, FichaInventariante::Nome, u"TfmInventariante"},
        {1, u"Transportes", u"TfmTransportes"},
    };
    return linhas;
}

// Both models; the five rural forms serve the Brazil and the abroad node alike.
std::span<const Linha> linhasComuns() {
    static const Linha linhas[] = {
        {0, u"Atividade Rural", nullptr},
        {1, u"Brasil", nullptr},
        {2, u"Dados e Identificação do Imóvel Explorado - Brasil", u"TfmIdentificacaoAR"},
        {2, u"Receitas e Despesas - Brasil", u"TfmReceitasDespesasAR"},
        {2, u"Apuração do Resultado - Brasil", u"TfmResultadoAR"},
        {2, u"Movimentação do Rebanho - Brasil", u"TfmRebanhoAR"},
        {2, u"Bens da Atividade Rural - Brasil", u"TfmBensAR"},
        {2, u"Dívidas Vinculadas à Atividade Rural - Brasil", u"TfmDividasAR"},
        {1, u"Exterior", nullptr},
        {2, u"Dados e Identificação do Imóvel Explorado - Exterior", u"TfmIdentificacaoAR"},
        {2, u"Receitas e Despesas - Exterior", u"TFMReceitasDespesasExteriorAR"},
        {2, u"Apuração do Resultado - Exterior", u"TfmResultadoAR"},
        {2, u"Movimentação do Rebanho - Exterior", u"TfmRebanhoAR"},
        {2, u"Bens da Atividade Rural - Exterior", u"TfmBensAR"},
        {2, u"Dívidas Vinculadas à Atividade Rural - Exterior", u"TfmDividasAR"},
        {0, u"Ganhos de Capital", nullptr},
        {1, u"Ganhos de Capital - Bens Imóveis", u"TfmBensImoveis"},
        {1, u"Ganhos de Capital - Bens Móveis", u"TfmBensMoveis"},
        {1, u"Ganhos de Capital - Participações Societárias", u"TfmBensParticipacoes"},
        {0, u"Moeda Estrangeira", nullptr},
        {1, u"Bens, Direitos ou Aplicações Financeiras", nullptr},
        {2, u"Rend. Auferidos em Reais", u"TfmVarCambialAlienacaoReais"},
        {2, u"Rend. Auferidos em Moeda Estrangeira", u"TfmVarCambialAlienacaoMoedaEstrangeira"},
        {2, u"Rend. Auferidos em Reais e em Moeda Estrangeira", u"TfmVarCambialAmbasMoedas"},
        {1, u"Espécie", u"TfmVarCambialAlienacaoEspecie"},
        {0, u"Renda Variável", u"TFMRendaVariavel"},
    };
    return linhas;
}

std::span<const Linha> linhasResumoCompleta() {
    static const Linha linhas[] = {
        {0, u"Resumo da Declaração", nullptr},
        {1, u"Rendimentos Tributáveis e Deduções", u"TfmResumoCompleta"},
        {1, u"Cálculo do Imposto", u"TfmResumoCalculo"},
        {1, u"Outras informações", u"TfmResumoOutras"},
    };
    return linhas;
}

std::span<const Linha> linhasResumoSimplificada() {
    static const Linha linhas[] = {
        {0, u"Resumo da Declaração", u"TfmResumoSimples"},
    };
    return linhas;
}

void acrescentar(QList<NoArvoreFichas>& nos, std::span<const Linha> linhas) {
    for (const Linha& l : linhas) {
        nos.append(NoArvoreFichas{l.nivel, l.texto.valor,
                                  l.classe != nullptr ? QString::fromUtf16(l.classe) : QString()});
    }
}

} // namespace

namespace ArvoreFichas {

QList<NoArvoreFichas> nos(bool completa) {
    QList<NoArvoreFichas> lista;
    if (completa) {
        acrescentar(lista, linhasCompleta());
    } else {
        acrescentar(lista, linhasSimplificada());
    }
    acrescentar(lista, linhasComuns());
    if (completa) {
        acrescentar(lista, linhasResumoCompleta());
    } else {
        acrescentar(lista, linhasResumoSimplificada());
    }
    return lista;
}

} // namespace ArvoreFichas
