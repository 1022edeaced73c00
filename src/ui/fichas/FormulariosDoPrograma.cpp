#include "ui/fichas/RegistroFormularios.h"
#include "ui/formularios/TFMContribuinte.h"
#include "ui/formularios/TFMDependentes.h"
#include "ui/formularios/TFMReceitasDespesasExteriorAR.h"
#include "ui/formularios/TFMRendaVariavel.h"
#include "ui/formularios/TFMRendPJ.h"
#include "ui/formularios/TFMRendPjDependentes.h"
#include "ui/formularios/TFmInformacoesObrigatorias.h"
#include "ui/formularios/TfmBens.h"
#include "ui/formularios/TfmBensAR.h"
#include "ui/formularios/TfmConjuge.h"
#include "ui/formularios/TfmDividas.h"
#include "ui/formularios/TfmDividasAR.h"
#include "ui/formularios/TfmIdentificacaoAR.h"
#include "ui/formularios/TfmImpPago.h"
#include "ui/formularios/TfmRendImpPago.h"
#include "ui/formularios/TfmRebanhoAR.h"
#include "ui/formularios/TfmReceitasDespesasAR.h"
#include "ui/formularios/TfmRendPF.h"
#include "ui/formularios/TfmResultadoAR.h"
#include "ui/formularios/TfmRendimentoIsento.h"
#include "ui/formularios/TfmTribExcl.h"
#include "ui/formularios/TfmInventariante.h"
#include "ui/formularios/TfmPagtos.h"
#include "ui/formularios/VisoesGanhosCapital.h"
#include "ui/formularios/VisoesVariacaoCambial.h"
#include "ui/resumos/FormulariosResumo.h"

// Every ficha form of the program, by class name. A tree node whose form is not listed here shows
// a placeholder saying the ficha is not available yet.
void registrarFormulariosDoPrograma(RegistroFormularios& registro) {
    registro.registrar(TFMContribuinte::Classe, [] { return new TFMContribuinte; });
    registro.registrar(TFmInformacoesObrigatorias::Classe, [] { return new TFmInformacoesObrigatorias; });
    registro.registrar(TFMRendPJ::Classe, [] { return new TFMRendPJ; });
    registro.registrar(TFMRendPjDependentes::Classe, [] { return new TFMRendPjDependentes; });
    registro.registrar(TfmBens::Classe, [] { return new TfmBens; });
    registro.registrar(TfmDividas::Classe, [] { return new TfmDividas; });
    registro.registrar(TfmRendPF::Classe, [] { return new TfmRendPF; });
    registro.registrar(TfmRendimentoIsento::Classe, [] { return new TfmRendimentoIsento; });
    registro.registrar(TfmTribExcl::Classe, [] { return new TfmTribExcl; });
    registro.registrar(TfmImpPago::Classe, [] { return new TfmImpPago; });
    registro.registrar(TfmRendImpPago::Classe, [] { return new TfmRendImpPago; });
    registro.registrar(TFMDependentes::Classe, [] { return new TFMDependentes; });
    registro.registrar(TfmPagtos::Classe, [] { return new TfmPagtos; });
    registro.registrar(TfmConjuge::Classe, [] { return new TfmConjuge; });
    registro.registrar(TfmInventariante::Classe, [] { return new TfmInventariante; });
    registro.registrar(TFMRendaVariavel::Classe, [] { return new TFMRendaVariavel; });
    registro.registrar(TfmReceitasDespesasAR::Classe, [] { return new TfmReceitasDespesasAR; });
    registro.registrar(TfmResultadoAR::Classe, [] { return new TfmResultadoAR; });
    registro.registrar(TfmRebanhoAR::Classe, [] { return new TfmRebanhoAR; });
    registro.registrar(TfmIdentificacaoAR::Classe, [] { return new TfmIdentificacaoAR; });
    registro.registrar(TFMReceitasDespesasExteriorAR::Classe, [] { return new TFMReceitasDespesasExteriorAR; });
    registro.registrar(TfmBensAR::Classe, [] { return new TfmBensAR; });
    registro.registrar(TfmDividasAR::Classe, [] { return new TfmDividasAR; });
    registro.registrar(TfmBensImoveis::Classe, [] { return new TfmBensImoveis; });
    registro.registrar(TfmBensMoveis::Classe, [] { return new TfmBensMoveis; });
    registro.registrar(TfmBensParticipacoes::Classe, [] { return new TfmBensParticipacoes; });
    registro.registrar(TfmVarCambialAlienacaoReais::Classe, [] { return new TfmVarCambialAlienacaoReais; });
    registro.registrar(TfmVarCambialAlienacaoMoedaEstrangeira::Classe,
                       [] { return new TfmVarCambialAlienacaoMoedaEstrangeira; });
    registro.registrar(TfmVarCambialAmbasMoedas::Classe, [] { return new TfmVarCambialAmbasMoedas; });
    registro.registrar(TfmVarCambialAlienacaoEspecie::Classe, [] { return new TfmVarCambialAlienacaoEspecie; });
    registro.registrar(TfmResumoCompleta::Classe, [] { return new TfmResumoCompleta; });
    registro.registrar(TfmResumoCalculo::Classe, [] { return new TfmResumoCalculo; });
    registro.registrar(TfmResumoOutras::Classe, [] { return new TfmResumoOutras; });
    registro.registrar(TfmResumoSimples::Classe, [] { return new TfmResumoSimples; });
    registro.registrar(TfmTransportes::Classe, [] { return new TfmTransportes; });
}
