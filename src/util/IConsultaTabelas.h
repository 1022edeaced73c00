#pragma once
// What the validators need of the code tables. The table registry lives in a layer above the
// validators; it installs itself here when it is built.

#include <QString>

// The code tables of the program, one enumerator each: fetched whole by recuperarTabela, codes
// checked by checarCodigo.
enum class TabelaCodigo {
    NaturezaOcupacao,
    OcupacaoPrincipal, // groups with their occupations; a code check looks at every group's occupations
    UFs,
    TipoAtividadesRurais,
    CondicoesExploracao,
    Representacoes,
    TipoBens,
    TipoDivida,
    Paises, // the code as the table writes it: at least three digits ("005")
    Dependencias,
    TipoBensAR,
    TipoPagamentos,
    Bancos,
};

class IConsultaTabelas {
public:
    virtual ~IConsultaTabelas() = default;
    // Returns when the code is in the table; raises ElementoTabelaInvalidoException
    // ("Elemento não encontrado na tabela") when it is not, EInOutBasesError when the table fails to load.
    virtual void checarCodigo(TabelaCodigo tabela, const QString& codigo) = 0;
};

namespace ConsultaTabelas {
// The registry installs itself (non-owning) and removes itself (nullptr) when destroyed.
void instalar(IConsultaTabelas* consulta);
// The installed registry; raises ECadastroTabelas "Singleton do Cadastro de Tabelas não configurado."
// when there is none.
IConsultaTabelas& atual();
} // namespace ConsultaTabelas
