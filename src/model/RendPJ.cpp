/*
 * Keeps the paying source's CNPJ/CPF and the dependent's CPF as digits only, and turns the
 * validator's failures into the form's two severities: an error with the validator's own message
 * for the dependent's CPF, and a warning with a fixed message for the source's number.
 */
#include "model/RendPJ.h"

#include "model/ValidacaoCampo.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

void RendPJ::setCGCCPF(const QString& texto) { m_cgccpf = TClasseStr::somenteDigitos(texto, 14); }

QString RendPJ::cgccpfFormatado() const { return Formatador::formatarCPFouCNPJ(m_cgccpf); }

void RendPJ::setCpfBeneficiario(const QString& cpf) { m_cpfBeneficiario = TClasseStr::somenteDigitos(cpf, 11); }

void RendPJ::validarCpfBeneficiario(const QString& cpf) {
    ValidacaoCampo::reclassificar<EErroZorb>([&] { Validador::verificarCPF(cpf); });
}

void RendPJ::validarCGCCPF(const QString& texto) {
    ValidacaoCampo::reclassificar<EAvisoZorb>(QStringLiteral("CNPJ/CPF da fonte pagadora em branco ou inválido."),
                                              [&] { Validador::verificarCPFouCNPJ(texto); });
}

// The dependent flag is not tested, so a statement marked as a dependent's with nothing else
// filled still counts as empty.
bool RendPJ::vazio() const {
    return m_cgccpf.isEmpty() && m_nomeFontePagadora.isEmpty() && m_cpfBeneficiario.isEmpty() &&
           m_redimentoPJ == 0 && m_impostoRetidoFonte == 0 && m_decimoTerceiro == 0 && m_previdenciaOficial == 0;
}
