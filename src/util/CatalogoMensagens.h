#pragma once
// The program's own message texts kept apart from the code. "%s" and "%d" are TMsgErro::FmtMsgErr
// arguments and "%l" its line break; a "\r" is a carriage return the text holds itself.
// Every text is written exactly as the program shows it (double blanks and odd spellings included).

#include <QStringView>

namespace CatalogoMensagens {

// Main window.
inline constexpr QStringView ExcecaoNaoTratada = u"Mensagem de exceção não tratada :%l--> %s";
inline constexpr QStringView FecharDeclaracaoAtual = u"Para %s, é necessário fechar a atual. Deseja fechar?";
inline constexpr QStringView ConfiguracaoTela =
    u"Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 pixels ou "
    u"maior e fontes pequenas.  Caso queira preencher a declaração de ajuste anual do ZORB2003 com monitor "
    u"640 x 480 pixels, siga rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração "
    u"(recomendável), no Menu Iniciar do Windows, selecione Configurações>Painel de controle>Vídeo. Clique na "
    u"guia Configurações e selecione a área da tela para 800 por 600 pixels ou superior e para fontes pequenas. ";

// Rural result form.
inline constexpr QStringView PrejuizoZeradoLinha8 =
    u"\rO valor da linha 8, \"Prejuízo a compensar\", foi \"zerado\" em virtude da opção pela tributação "
    u"simplificada.";
inline constexpr QStringView PrejuizoZeradoLinha7 =
    u"\rO valor da linha 7, \"Prejuízo a compensar\", foi \"zerado\" em virtude da opção pela tributação "
    u"simplificada.";

// Payment scheduling.
inline constexpr QStringView SemConexaoInternet =
    u"Seu micro não está configurado conexão com a Internet.\rO agendamento de pagamento via Internet não "
    u"poderá ser realizado.";

// Writing the declaration for delivery.
inline constexpr QStringView UnidadeVaziaOuProtegida =
    u"A unidade selecionada está vazia ou o disquete protegido contra gravação.";
inline constexpr QStringView DisqueteNaoVazio =
    u"O disquete contém arquivos ou não está formatado. Utilize um disquete formatado e vazio para gravar a "
    u"declaração.";
inline constexpr QStringView DeclaracaoJaGravada = u"Esta declaração já foi gravada. Deseja gravar novamente?";
inline constexpr QStringView ErrosImpeditivos =
    u"A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista de pendências para "
    u"verificação?";
inline constexpr QStringView GravadaNaPasta = u"A declaração será gravada na pasta %s";
inline constexpr QStringView GravacaoConcluida = u"Gravação concluída com sucesso";
inline constexpr QStringView GravacaoConcluidaTransmitir =
    u"Gravação concluída com sucesso. Voce possui instalado o Dispatra que é usado para entregar a declaração "
    u"via internet. Deseja transmitir a declaração agora?";
inline constexpr QStringView ComoEntregar =
    u"Para entregar a declaração, utilize a opção \"Transmitir via internet\" ou compareça com o "
    u"disquete-declaração a um Banco autorizado. Na entrega, o recibo será gravado no disco rígido ou no "
    u"disquete";

// Income from legal entities.
inline constexpr QStringView DadosFontePagadora = u"Dados da Fonte Pagadora de nº %d^";
inline constexpr QStringView CGCCPFFontePagadoraInvalido = u"Número de inscrição no CNPJ/CPF inválido.";
inline constexpr QStringView ImpostoRetidoSemRendimento =
    u"Foi informado Imposto Retido na Fonte sem valor de Rendimento Tributável.Confirma a informação ?";
inline constexpr QStringView ComprovantesPorAssistente =
    u"Os dados dos comprovantes de rendimentos podem ser informados diretamente nas respectivas fichas OU por "
    u"meio de \"Preencher via assistente Comprovante de Rendimentos\" do menu Preenchimento. Se utilizar esta "
    u"última opção, os valores são digitados nos quadros e transportados para as fichas pelo próprio programa.";

// Code-table files.
inline constexpr QStringView ErroChecksum = u"Erro de checksum ao ler o arquivo %s";
inline constexpr QStringView ErroEscrita = u"Erro de escrita no arquivo %s";
inline constexpr QStringView MetodoInvalidoRepositorio = u"Chamada de método ínvalido em repositório (%s)";

// The balance: instalments, refund, DARF.
inline constexpr QStringView LimiteQuotas =
    u"O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 (seis) quotas, desde que cada "
    u"uma não seja inferior a R$ 50,00.";
// Shown with its "%%" as one percent sign.
inline constexpr QStringView JurosSelic =
    u"O pagamento da 1a. quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas "
    u"demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de "
    u"01/05/2003 até o mês anterior ao do pagamento e 1%% no mês do pagamento.";
inline constexpr QStringView RestituicaoExterior =
    u"Os declarantes no exterior receberão sua restituição por meio da Agência Nova York do Banco do "
    u"Brasil.%lBanco 001%lAgência 0686 DV 6";
inline constexpr QStringView DARFMinimo =
    u"É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da Tavrel cujo valor "
    u"total seja inferior a R$10,00.";

// The formatter itself.
inline constexpr QStringView ArgumentoFmtMsgErrInvalido = u"Argumento de formatação da função FmtMsgErr inválido";

} // namespace CatalogoMensagens
