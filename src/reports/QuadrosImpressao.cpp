/*
 * Holds the fixed lists of parts a user can print for each model, complete or simplified, plus the
 * summary part and the three statements. Each list is a function-local static built on first use
 * and returned by reference. selecao turns the checked keys into an SrVisible by switching off the
 * sections of every unchecked declaration or summary part. chaves lists every key in the order the
 * parts are shown.
 */
#include "reports/QuadrosImpressao.h"

using namespace Qt::StringLiterals;

namespace QuadrosImpressao {

namespace {

using S = SecaoImpressa;

} // namespace

// Both models use the same key for their matching parts ("rendpj", "bens", "conjuge"…), so one
// name picks the right part in either model. Sections differ where the models differ: the complete
// model has 14 parts, the simplified one 10. "conjuge" carries both spouse sections, so unchecking
// it hides both.
const std::vector<QuadroImpressao>& daDeclaracao(bool completa) {
    static const std::vector<QuadroImpressao> doCompleto{
        {u"identificacao"_s, u"Identificação do contribuinte"_s, {S::Identificacao}},
        {u"outras"_s, u"Outras informações obrigatórias"_s, {S::OutrasInformacoes}},
        {u"rendpj"_s, u"Rend. receb. de pes. jurídicas pelo titular"_s, {S::RendPJTitular}},
        {u"rendpj-dependentes"_s, u"Rend. receb. de pes. jur. pelos dependentes"_s, {S::RendPJDependentes}},
        {u"rendpf"_s, u"Rendimentos recebidos de pessoas físicas"_s, {S::RendPFExterior}},
        {u"isentos"_s, u"Rendimentos isentos e não-tributáveis"_s, {S::RendIsentos}},
        {u"exclusivos"_s, u"Rend. sujeitos à tribut. exclusiva/definitiva"_s, {S::RendTribExclusiva}},
        {u"imposto-pago"_s, u"Imposto pago"_s, {S::ImpostoPago}},
        {u"dependentes"_s, u"Dependentes"_s, {S::Dependentes}},
        {u"pagamentos"_s, u"Pagamentos e doações efetuados"_s, {S::Pagamentos}},
        {u"bens"_s, u"Declaração de bens e direitos"_s, {S::Bens}},
        {u"dividas"_s, u"Dívidas e ônus reais"_s, {S::Dividas}},
        {u"conjuge"_s, u"Informações do cônjuge"_s, {S::ConjugeCompleta, S::ConjugeSimplificada}},
        {u"espolio"_s, u"Espolio"_s, {S::Espolio}},
    };
    static const std::vector<QuadroImpressao> doSimplificado{
        {u"identificacao"_s, u"Identificação do contribuinte"_s, {S::Identificacao}},
        {u"outras"_s, u"Outras informações obrigatórias"_s, {S::OutrasInformacoes}},
        {u"rendpj"_s, u"Rend. receb. de pes. jurídicas pelo titular"_s, {S::RendPJTitularSimplificada}},
        {u"rendpj-dependentes"_s, u"Rend. receb. de pes. jur. pelos dependentes"_s,
         {S::RendPJDependentesSimplificada}},
        {u"demais"_s, u"Demais rendimentos e imposto pago"_s, {S::DemaisRendimentosSimplificada}},
        {u"bens"_s, u"Declaração de bens e direitos"_s, {S::Bens}},
        {u"dividas"_s, u"Dívidas e ônus reais"_s, {S::Dividas}},
        {u"conjuge"_s, u"Informações do cônjuge"_s, {S::ConjugeCompleta, S::ConjugeSimplificada}},
        {u"espolio"_s, u"Espólio"_s, {S::Espolio}},
        {u"transportes"_s, u"Transportes"_s, {S::TransportesSimplificada}},
    };
    // The reference points at a static that lives for the whole program, so callers may keep it.
    return completa ? doCompleto : doSimplificado;
}

// Both summaries share the key "resumo", so the same name selects the summary of either model.
const QuadroImpressao& resumo(bool completa) {
    static const QuadroImpressao doCompleto{u"resumo"_s, u"Resumo"_s, {S::ResumoCompleta}};
    static const QuadroImpressao doSimplificado{u"resumo"_s, u"Resumo"_s, {S::ResumoSimplificada}};
    return completa ? doCompleto : doSimplificado;
}

// The statements are the same for both models and carry a Demonstrativos::Tipo rather than
// sections; selecao never reads them.
const std::vector<DemonstrativoEscolhido>& demonstrativos() {
    static const std::vector<DemonstrativoEscolhido> todos{
        {u"renda-variavel"_s, u"Renda variável"_s, Demonstrativos::Tipo::RendaVariavel},
        {u"rural-brasil"_s, u"Atividade rural (Brasil)"_s, Demonstrativos::Tipo::RuralBrasil},
        {u"rural-exterior"_s, u"Atividade rural (Exterior)"_s, Demonstrativos::Tipo::RuralExterior},
    };
    return todos;
}

// Starts from a default SrVisible and only switches sections off. Keys in `marcadas` that match no
// part are ignored. Example: completa with marcadas {"bens"} hides the sections of the other 13
// parts and ResumoCompleta, and leaves Bens as the default has it.
SrVisible selecao(bool completa, const QStringList& marcadas) {
    SrVisible saida;
    const auto aplicar = [&](const QuadroImpressao& parte) {
        if (!marcadas.contains(parte.chave)) {
            for (const S s : parte.secoes) {
                saida.setVisivel(s, false);
            }
        }
    };
    for (const QuadroImpressao& parte : daDeclaracao(completa)) {
        aplicar(parte);
    }
    // The summary goes through the same rule, so leaving "resumo" out hides ResumoCompleta or
    // ResumoSimplificada.
    aplicar(resumo(completa));
    return saida;
}

// Order is declaration parts, then "resumo", then the statements: 14 + 1 + 3 = 18 keys for the
// complete model, 10 + 1 + 3 = 14 for the simplified one.
QStringList chaves(bool completa) {
    QStringList saida;
    for (const QuadroImpressao& parte : daDeclaracao(completa)) {
        saida << parte.chave;
    }
    saida << resumo(completa).chave;
    for (const DemonstrativoEscolhido& d : demonstrativos()) {
        saida << d.chave;
    }
    return saida;
}

} // namespace QuadrosImpressao
