#pragma once
// The XML mapping of the capital-gains statement's file: its sold assets (a Bem in BensImoveis or
// BensMoveis, a PS in BensParticipacao) with their nested lists, and the totals element
// TransportesTolv.

#include "model/Transportes.h"
#include "model/ganhos/BemGanhoCapital.h"
#include "model/ganhos/VariacaoCambial.h"
#include "store/DescritorXML.h"

namespace FabricasXML {

const DescritorXML<CalculoPrazoGanhoCapital>& calculoPrazo();       // CPGC
const DescritorXML<ReducaoImovelGanhoCapital>& reducaoImovel();     // Reducao
const DescritorXML<PlanilhaApuracaoCusto>& planilhaApuracaoCusto(); // PAC
const DescritorXML<CustoAquisicaoParticipacaoSocietaria>& custoAquisicao(); // CAPS
const DescritorXML<BemImovelGanhoCapital>& bemImovelGanho();        // Bem in BensImoveis
const DescritorXML<BemMovelGanhoCapital>& bemMovelGanho();          // Bem in BensMoveis
const DescritorXML<BemParticipacaoSocietariaGanhoCapital>& participacaoGanho(); // PS
const DescritorXML<TransportesGanhoCapital>& transportesTolv();     // TransportesTolv

// The foreign-currency statement's file: a Variacao of each section (REAIS, ESTRANGEIRAS, MISTAS,
// ESPECIES) with its nested elements, and the totals element TransportesVC.
const DescritorXML<IdentificacaoVC>& identificacaoVC();
const DescritorXML<PrazoVC>& prazoVCReal();                 // PRAZOVC in ColecaoPrazoVCReal
const DescritorXML<PrazoVCEstrangeira>& prazoVCEstrangeira(); // PRAZOVC in ColecaoPrazoVCE
const DescritorXML<ImpostoConsolidadoMistoVC>& impostoConsolidado(); // ICMVC
const DescritorXML<CustoAlienacaoEspecie>& custoAlienacaoEspecie(); // CustoAlienacao
const DescritorXML<VariacaoCambialReais>& variacaoReais();
const DescritorXML<VariacaoCambialMEstrangeira>& variacaoEstrangeira();
const DescritorXML<VariacaoCambialMista>& variacaoMista();
const DescritorXML<Especie>& variacaoEspecie();
const DescritorXML<TransportesVariacaoCambial>& transportesVC();

} // namespace FabricasXML
