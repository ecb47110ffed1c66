/*
 * Splits a slash-separated path into directory, stem and extension, and appends a stem with an
 * optional extension to the current path, which it treats as a directory.
 */
#include "host/standin/Dateipfad.h"

namespace quor::plugin2::standin {

void Dateipfad::split(std::string& verzeichnis, std::string& stamm, std::string& endung) const {
    const auto schraegstrich = path_.rfind('/');
    std::string datei;
    if (schraegstrich == std::string::npos) {
        verzeichnis.clear();
        datei = path_;
    } else {
        verzeichnis = schraegstrich == 0 ? std::string("/") : path_.substr(0, schraegstrich);
        datei = path_.substr(schraegstrich + 1);
    }
    const auto punkt = datei.rfind('.');
    // A dot at index 0 stays in the stem. A trailing dot, as in "b.", gives stem "b" and an empty
    // extension.
    if (punkt == std::string::npos || punkt == 0) {
        stamm = datei;
        endung.clear();
    } else {
        stamm = datei.substr(0, punkt);
        endung = datei.substr(punkt + 1);
    }
}

void Dateipfad::setStammUndEndung(const std::string& stamm, const std::string& endung) {
    std::string neu = path_;
    if (!neu.empty() && neu.back() != '/') {
        neu += '/';
    }
    neu += stamm;
    if (!endung.empty()) {
        neu += '.' + endung;
    }
    path_ = neu;
}

} // namespace quor::plugin2::standin
