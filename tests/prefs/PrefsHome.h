#pragma once
// A preferences folder of the test program's own: test mode, under a temporary home, so
// that test programs running side by side never share the file.

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "prefs/PrefFile.h"

struct PrefsHome {
    QTemporaryDir home;

    // Points HOME at the temporary folder; call it before anything reads the preferences.
    void install()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(preferencesFolder().startsWith(home.path()));
    }

    // What the preferences file holds, or "<no file>".
    static QByteArray fileBytes()
    {
        QFile f(separatorPrefsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
};
