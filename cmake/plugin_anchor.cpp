// The plug-in's code lives in its modules (linked in whole); this file only
// gives the shared library a source of its own.
