#include "tables/ElementoTabela.h"

ElementoTabela::ElementoTabela(QString codigo, QString descricao)
    : m_codigo(std::move(codigo)), m_descricao(std::move(descricao)) {}

QStringList ElementoTabela::campos() const { return {m_codigo, m_descricao}; }

Representacao::Representacao(QString codigo, QString cidade, QString pais, QString representacao)
    : ElementoTabela(std::move(codigo), std::move(representacao)), m_cidade(std::move(cidade)),
      m_pais(std::move(pais)) {}

QStringList Representacao::campos() const { return {codigo(), m_cidade, m_pais, representacao()}; }

OcupacaoPrincipalNivel2::OcupacaoPrincipalNivel2(QString codigoGrupo, QString codigo, QString descricao)
    : ElementoTabela(std::move(codigo), std::move(descricao)), m_codigoGrupo(std::move(codigoGrupo)) {}

QStringList OcupacaoPrincipalNivel2::campos() const { return {m_codigoGrupo, codigo(), descricao()}; }
