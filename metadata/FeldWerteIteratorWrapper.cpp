/*
 * Wraps an iterator over field values that it owns through a unique_ptr, forwarding each call to
 * it. When the logger was tracing at construction, it traces creation, each advance and each
 * identifier read, naming the iterator by its address. current() only reads the identifier while
 * the wrapped iterator still reports a value; otherwise it logs an error if the logger allows and
 * throws.
 */
#include "metadata/FeldWerteIteratorWrapper.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "runtime/IDatenIterator.h"
#include "runtime/ILogger.h"

namespace varnokrules_35_0 {

namespace {

// Formats the pointer with the classic locale, so the address text in messages does not follow the
// global locale.
std::string adresse(const void* p) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << p;
    return out.str();
}

} // namespace

// A null logger leaves traced_ false, so no call ever reaches logger_ through the trace paths.
FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger_(logger), traced_(logger != nullptr && logger->isTraceEnabled()), iterator_(iterator) {
    if (traced()) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator_.get()));
    }
}

FeldWerteIteratorWrapper::~FeldWerteIteratorWrapper() = default;

bool FeldWerteIteratorWrapper::hasNext() { return iterator_->hasNext(); }

void FeldWerteIteratorWrapper::next() {
    if (traced()) {
        logger_->trace("FeldWerteIterator @" + adresse(iterator_.get()) + " wird weitergeschaltet.");
    }
    iterator_->next();
}

std::string FeldWerteIteratorWrapper::wert() const { return iterator_->getWert(); }

// Does not advance the iterator. An exhausted iterator is logged at error level and then reported
// by throwing the same text.
const IIdentifier* FeldWerteIteratorWrapper::current() {
    if (iterator_->hasNext()) {
        const IIdentifier* id = iterator_->getIdentifier();
        if (traced()) {
            logger_->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator_.get()) + " liefert <" +
                           adresse(id) + ">.");
        }
        return id;
    }
    const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                             adresse(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
    // The error level is asked at call time and needs only a non-null logger, independent of
    // traced_.
    if (logger_ != nullptr && logger_->isErrorEnabled()) {
        logger_->error(text);
    }
    throw std::runtime_error(text);
}

} // namespace varnokrules_35_0
