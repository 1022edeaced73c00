/*
 * Adds a leading dependent-CPF field to the PJ income form. It is bound to the record's
 * beneficiary CPF with the model's number validator and registered as the CpfDependente
 * pending-item field.
 */
#include "ui/formularios/TFMRendPjDependentes.h"

TFMRendPjDependentes::TFMRendPjDependentes(QWidget* parent) : TFichaRendPJ(parent) {
    setObjectName(Classe);
    edCpfDependente =
        acrescentarCampoInicial(QStringLiteral("edCpfDependente"), QStringLiteral("CPF do dependente:"));
    TVinculador<RendPJ> rend(m_campos, [this] { return registro(); });
    rend.cpf(edCpfDependente, &RendPJ::cpfBeneficiario, &RendPJ::setCpfBeneficiario)
        .validarNumero(&RendPJ::validarCpfBeneficiario);
    acrescentarCamposPendencia({{FichaRendPJDependentes::Campo::CpfDependente, edCpfDependente}});
}
