#pragma once

#include <QStringList>

// One font as the host's font service describes it.
struct PlumeFont
{
    // Values of `type`. A catalogue font is free, or a combination of the last two.
    enum Type { Local = 1, Free = 2, Vip = 4, Business = 8 };

    qint32 type = Local;
    bool isInstalled = true;
    QString name;
    QString id; // Decimal digits; empty for a local font.
    QString md5;
    QStringList privilegeNames;
    QString path;
    qint64 installTime = 0;
    QString urlPreview;
    QString urlFontNameSubset;
    QString policy;
    QString rid;
    QString resourceKey;
    QString authorId;
};
