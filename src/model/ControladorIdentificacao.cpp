#include "model/ControladorIdentificacao.h"

ControladorIdentificacao::ControladorIdentificacao(std::shared_ptr<CadastroTabelas> tabelas)
    : m_tabelas(std::move(tabelas)) {}
