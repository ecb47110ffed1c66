/*
 * Maps the relation codes of CheckSize to their log text and to their comparison. Both switches
 * cover the same six codes, so a code that relationText accepts in the constructor is one
 * relationGilt can evaluate in run.
 */
#include "comp/quorzrv2/CheckSize.h"

namespace quor::zrv2 {

const char* relationText(int relation) {
    switch (relation) {
    case RELATION_KLEINER: return "kleiner als";
    case RELATION_KLEINER_GLEICH: return "kleiner als oder gleich";
    case RELATION_GLEICH: return "gleich";
    case RELATION_GROESSER_GLEICH: return "groesser als oder gleich";
    case RELATION_GROESSER: return "groesser als";
    case RELATION_UNGLEICH: return "ungleich";
    default: throw std::runtime_error("Ungueltige Relation");
    }
}

// The comparison is unsigned: with code 1 and bound 10 a count of 10 holds and 11 does not.
bool relationGilt(int relation, unsigned int n, unsigned int b) {
    switch (relation) {
    case RELATION_KLEINER: return n < b;
    case RELATION_KLEINER_GLEICH: return n <= b;
    case RELATION_GLEICH: return n == b;
    case RELATION_GROESSER_GLEICH: return n >= b;
    case RELATION_GROESSER: return n > b;
    case RELATION_UNGLEICH: return n != b;
    default: throw std::runtime_error("Ungueltige Relation");
    }
}

} // namespace quor::zrv2
