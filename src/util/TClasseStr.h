#pragma once
// Text, number, date and yes/no conversions shared by every ficha.
// The decimal separator of every text form here is the comma, whatever the process locale.

#include "util/Tipos.h"

#include <QChar>
#include <QString>

#include <optional>

class TClasseStr {
public:
    TClasseStr() = delete;

    // x truncated to cents: written with 4 decimals first (rounding there), then cut after the 2nd.
    static double truncarDuasCasas(double x);

    static QString removerBrancos(const QString& texto);
    // Trimmed at both ends, each run of blanks replaced by one blank.
    static QString compactarBrancos(const QString& texto);
    // Fixed-width numeric text: only '-', digits, c and extra kept; cut or '0'-padded on the left to
    // largura; a '-' becomes '0' and the first character becomes '-'.
    static QString formatarNumerico(const QString& texto, QChar c, int largura, QChar extra = QChar());
    // True when every character is '-', a digit, c or extra (a null QChar stands for "none").
    static bool contemSomenteNumerico(const QString& texto, QChar c = QChar(), QChar extra = QChar());
    static QString filtrarNumerico(const QString& texto, QChar c = QChar(), QChar extra = QChar());
    // The number in the text, c being its decimal separator; 0 when empty or unreadable.
    static long double converterNumero(const QString& texto, QChar c);
    // Fields of a sep-separated text (a sep is assumed in front when the text does not start with one).
    static int contarCampos(const QString& texto, QChar sep);
    static QString extrairCampo(const QString& texto, QChar sep, int n);
    // total plus the Windows-1252 byte values of the text (checksum of the code-table files).
    static qint32 somarBytes(const QString& texto, qint32 total);
    // Without '-', '.', '/' and '_'.
    static QString removerMascara(const QString& texto);
    // Only the digits of the text (masks, blanks and letters dropped), at most `maximo` of them.
    static QString somenteDigitos(const QString& texto, qsizetype maximo);
    static QString removerCaractere(const QString& texto, QChar c);
    // 11 characters in the CPF form, 14 in the CNPJ form, anything else unchanged (no mask removal).
    static QString formatarCPFouCNPJ(const QString& texto);
    // What the user typed as a date, as "DD/MM/YYYY"; "__/__/____" unchanged; raises EDataInvalida.
    static QString normalizarData(const QString& texto);
    // Trimmed and left-padded with '0' to 13 characters; empty when that gives thirteen zeros.
    static QString completarZeros13(const QString& texto);

    // x written with `casas` decimals and ',' as the decimal separator, no thousands separators:
    // rounded first to `digitosSignificativos` significant digits, then at the last decimal kept
    // (half away from zero). A zero result carries no sign. Non-finite values give "0" with the decimals.
    static QString textoFixo(double x, int digitosSignificativos, int casas);

    // The day, month and year parts of a typed date ('_' removed, blanks trimmed), read by the '/'
    // separators: 1-2, 1-2 and 1-4 digits. The year is as typed (see anoCalendario).
    struct PartesData {
        int dia = 0;
        int mes = 0;
        int ano = 0;
    };
    static std::optional<PartesData> partesData(const QString& texto);
    // A typed year as a calendar year: 0..2 are 2000..2002, 3..99 are 1903..1999, others unchanged.
    static int anoCalendario(int ano);

    // RespostaSN in files: "N", "S", " "; read: N/F no, S/V yes (any case), anything else unanswered.
    static QString respostaParaTexto(RespostaSN resposta);
    static RespostaSN textoParaResposta(const QString& texto);
    // Radio group (yes, no): item 0 is yes, item 1 is no, -1 is no selection.
    static RespostaSN indiceParaResposta(int indice);
    static int respostaParaIndice(RespostaSN resposta);

    // Appends to "ZORB.TXT" in the application folder when the settings ask for a log; never raises.
    static void registrarLog(const QString& mensagem);
};
