#include "model/ControladorIdentificacao.h"

ControladorIdentificacao::ControladorIdentificacao(std::shared_ptr<CadastroContribuintes> contribuintes,
                                                   std::shared_ptr<CadastroTabelas> tabelas)
    : m_contribuintes(std::move(contribuintes)), m_tabelas(std::move(tabelas)) {}
