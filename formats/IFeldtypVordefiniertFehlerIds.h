/*
 * Defines the error ids that the predefined-type verifiers return, as static integer constants
 * that are read without an instance. 0 means valid. Every other id is type block × 100 + error
 * number, with error numbers counted from 1. For example, BIC uses 101 and 102, the tax number
 * uses 1001 to 1005, and the last FAMKA kind uses 1501 and 1502. The only virtual member is the
 * destructor.
 */
#pragma once

namespace varnokrules_35_0 {

// The error ids of the predefined-type verifiers; the formal-error lookups
// turn an id and its error key into a message.
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // The only id meaning success. Callers compare a verifier's result against it, so no error id
    // may ever be 0.
    static constexpr int GUELTIG = 0;
    static constexpr int BIC_FORMAT = 101;
    static constexpr int BIC_LAND = 102;
    static constexpr int BUNDESFINANZAMTSNUMMER_FORMAT = 201;
    static constexpr int BUNDESFINANZAMTSNUMMER_UNBEKANNT = 202;
    static constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;
    static constexpr int DATUM_UNGUELTIG = 401;
    static constexpr int EMAIL_UNGUELTIG = 501;
    // IBANVerifier documents these four in the order it tests them: general form, then country,
    // then the country's form, then the check digits.
    static constexpr int IBAN_FORMAT = 601;
    static constexpr int IBAN_LAND = 602;
    static constexpr int IBAN_LAENDERFORMAT = 603;
    static constexpr int IBAN_PRUEFZIFFER = 604;
    // The numbers do not follow the order of testing. IdNrVerifier reports 703 (length) before it
    // tests 701 (form), so a ten-letter value gets 703.
    static constexpr int IDNR_FORMAT = 701;
    static constexpr int IDNR_ZIFFERNWIEDERHOLUNG = 702;
    static constexpr int IDNR_LAENGE = 703;
    static constexpr int IDNR_PRUEFZIFFER = 704;
    static constexpr int LAENDERKUERZEL_UNBEKANNT = 801;
    static constexpr int USTIDNR_FORMAT = 901;
    static constexpr int USTIDNR_DE_LAENGE = 902;
    static constexpr int USTIDNR_ZU_KURZ = 903;
    static constexpr int USTIDNR_ZU_LANG = 904;
    static constexpr int USTIDNR_UNGUELTIG = 905;
    static constexpr int STEUERNUMMER_FORMAT = 1001;
    static constexpr int STEUERNUMMER_FINANZAMT = 1002;
    static constexpr int STEUERNUMMER_BEZIRK = 1003;
    static constexpr int STEUERNUMMER_NEGATIVMUSTER = 1004;
    static constexpr int STEUERNUMMER_PRUEFZIFFER = 1005;
    static constexpr int DEUTSCHE_USTIDNR_LAENGE = 1101;
    static constexpr int DEUTSCHE_USTIDNR_FORMAT = 1102;
    static constexpr int DEUTSCHE_USTIDNR_PRUEFZIFFER = 1103;
    static constexpr int VERFAHRENSKENNUNG_LAENGE = 1201;
    static constexpr int VERFAHRENSKENNUNG_FORMAT = 1202;
    static constexpr int VERFAHRENSKENNUNG_PRUEFZIFFER = 1203;
    static constexpr int REGNR_LAENGE = 1301;
    static constexpr int REGNR_FORMAT = 1302;
    static constexpr int REGNR_LAND = 1303;
    static constexpr int REGNR_PRUEFZIFFER = 1304;
    static constexpr int FAMKA_FORMAT = 1401;
    static constexpr int FAMKA_PRUEFZIFFER = 1402;
    static constexpr int FAMKA_NUM_FORMAT = 1501;
    static constexpr int FAMKA_NUM_PRUEFZIFFER = 1502;
};

}  // namespace varnokrules_35_0
