#pragma once

namespace quor::zrv2 {

// Result codes of the host's numbering. 0 and the two finding codes are the
// only ones that let a run go on; every other code is fatal.
enum ResultCode : int {
    RC_OK = 0,
    RC_KEINE_NUTZDATEN = 610001001,         // nothing to write or print, or printing failed
    RC_FEHLER = 610001002,                  // findings with errors
    RC_HINWEISE = 610001003,                // findings with hints only
    RC_KEINE_AUSWAHLLISTE = 610001008,      // no select list for the field
    RC_INKONSISTENT = 610001017,            // payload list or block of another kind
    RC_TESTMERKER = 610001025,              // test marker differs from the expected one
    RC_INTERNER_FEHLER = 610001032,         // internal error
    RC_EMPFAENGER = 610001038,              // invalid recipient in the payload header
    RC_SCHLUESSEL_RUECKUEBERMITTLUNG = 610001048,
    RC_TICKET_DOPPELT = 610001865,          // a payload ticket occurs twice
    RC_NDS_SCHREIBFEHLER = 610301001,       // writing the NDS document failed
    RC_XML_UNLESBAR = 610301006,            // the declaration XML cannot be read
    RC_EINGEFUEGT = 610301106,              // a field marked as inserted is present
    RC_ZU_VIELE_NUTZDATEN = 610301109,      // too many payload elements
    RC_SAMMELDATEN = 610301110,             // more than one payload block
    RC_PDF_NICHT_SCHREIBBAR = 610501004,    // the PDF output cannot be written
};

// Combines the code so far with the next one, keeping the more severe:
// 0 < 610001003 < 610001002 < fatal; of two fatal codes the earlier stays.
constexpr int combineResult(int bisher, int naechster) {
    if (bisher == RC_OK) {
        return naechster;
    }
    if (bisher == RC_HINWEISE) {
        return naechster != RC_OK ? naechster : RC_HINWEISE;
    }
    if (bisher == RC_FEHLER) {
        return naechster != RC_OK && naechster != RC_HINWEISE ? naechster : RC_FEHLER;
    }
    return bisher;
}

// True for 0, 610001002 and 610001003: the run may go on.
constexpr bool isResultOk(int code) { return code == RC_OK || code == RC_FEHLER || code == RC_HINWEISE; }

} // namespace quor::zrv2
