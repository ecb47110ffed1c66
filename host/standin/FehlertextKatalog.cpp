/*
 * Holds finding texts by numeric id in a map guarded by a mutex. The constructor copies a fixed
 * table into the map, setText adds or replaces an entry under the lock, and getText looks an id up
 * under the lock. For an unknown id, getText builds a fallback text that names the number. A text
 * set later overrides the table's text for the same id.
 */
#include "host/standin/FehlertextKatalog.h"

namespace quor::plugin2::standin {
namespace {

// One table row: an id and a pointer to its string literal, which the constructor copies into the
// map.
struct Fehlertext {
    int id;
    const char* text;
};

// The findings of the declaration-header and payload-block checks. Add new
// ids here, in ascending order.
const Fehlertext kFehlertexte[] = {
    {4, "Ein erforderlicher Vordruck ist nicht in den übermittelten Daten enthalten."},
    {6, "Das Element <Copyright> ist leer."},
    {10010, "Die Finanzamtsnummer der Steuernummer stimmt nicht mit dem Empfänger im NutzdatenHeader überein."},
    {10150, "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
            "\"INTERNET\" enthalten, andernfalls muss es leer sein."},
    {10151, "Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer."},
    {10152, "Das Attribut bescheid des Elements <Rueckuebermittlung> enthält weder \"ja\" noch \"nein\"."},
    {10153, "Das Element <SchluesselRueckuebermittlung> ist leer, obwohl der Vorgang send-NoSig ist."},
    {10155, "Das Element <SchluesselRueckuebermittlung> ist nicht leer, obwohl das Attribut bescheid des "
            "Elements <Rueckuebermittlung> den Wert \"nein\" hat."},
    {10158, "Das Element <AdresseRueckuebermittlung> ist nicht leer, obwohl das Attribut bescheid des "
            "Elements <Rueckuebermittlung> den Wert \"nein\" hat."},
    {10411, "Das Element <Copyright> ist länger als 50 Zeichen."},
    {10412, "Das Element <ArtRueckuebermittlung> ist länger als 10 Zeichen."},
    {10413, "Das Element <SchluesselRueckuebermittlung> ist länger als 2997 Zeichen."},
    {10414, "Das Element <AdresseRueckuebermittlung> ist länger als 290 Zeichen."},
    {10421, "Die Versionsnummer des Datensatzes (Attribut version des Elements <Jahressteuererklaerung>) ist leer."},
    {10422, "Der Empfänger im NutzdatenHeader fehlt oder ist kein Finanzamt."},
    {10432, "Die Versionsnummer des Datensatzes (Attribut version des Elements <Jahressteuererklaerung>) "
            "ist nicht \"2\"."},
    {10441, "Das Feld 0100013 darf bei einer nicht authentifizierten Übermittlung nicht ausgefüllt sein."},
    {10442, "Das Feld 0100013 muss bei einer authentifizierten Übermittlung ausgefüllt sein."},
};

} // namespace

FehlertextKatalog::FehlertextKatalog() {
    // No lock is taken here, since the object is not yet shared while it is being built. If the
    // table held an id twice, the later row would win, because each row assigns.
    for (const auto& eintrag : kFehlertexte) texte_[eintrag.id] = eintrag.text;
}

// Answers a copy, so the text stays valid after the lock is released even if a later setText
// replaces it. Id 7 has no row, for example, and gives the fallback text naming 7.
std::string FehlertextKatalog::getText(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = texte_.find(id);
    if (it != texte_.end()) return it->second;
    return "Zu der Fehlernummer " + std::to_string(id) + " ist kein Fehlertext hinterlegt.";
}

// Any id may be overwritten, including the table's own ids; the text is stored as a copy.
void FehlertextKatalog::setText(int id, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    texte_[id] = text;
}

} // namespace quor::plugin2::standin
