/*
 * Adds errors whose text comes from the catalogue, and serves bounded lookups of errors and hints
 * through one shared check.
 */
#include "comp/quorzrv2/Verarbeitungsergebnis.h"

#include "comp/quorzrv2/ProcessingContext.h"
#include "util/Conversion.h"

#include <stdexcept>

namespace quor::zrv2 {

namespace {

// Throws out_of_range with a fixed text; with two findings, positions 0 and 1 are valid and 2
// throws.
const Meldung& an(const std::vector<Meldung>& meldungen, std::size_t position) {
    if (position >= meldungen.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return meldungen[position];
}

} // namespace

void Verarbeitungsergebnis::addKatalogFehler(const std::string& nutzdatenticket, int id,
                                             const ProcessingContext& context) {
    Meldung meldung;
    meldung.Nutzdatenticket = nutzdatenticket;
    meldung.FachlicheFehlerId = quor::util::toString(id);
    if (const auto* katalog = context.getFehlertextKatalog()) {
        meldung.Text = katalog->getText(id);
    }
    // Pushed straight onto fehler_ without platz, so only addFehler and addHinweis make the first
    // reserve of eight places.
    fehler_.push_back(std::move(meldung));
}

const Meldung& Verarbeitungsergebnis::getFehler(std::size_t position) const { return an(fehler_, position); }

const Meldung& Verarbeitungsergebnis::getHinweis(std::size_t position) const { return an(hinweise_, position); }

} // namespace quor::zrv2
