#pragma once

#include <QList>
#include <QString>

#include <memory>

struct VFileHistoryEntry
{
    QString path;
    // The file name without its folder.
    QString name;
    // The application that had the file open: "orb", "sld", "tbl" or "pdf".
    QString appName;
    // When the file was last opened or saved, in milliseconds since the epoch.
    qint64 time = 0;
};

// The files that the user worked on, shared by all applications of the suite.
class VFileHistory
{
public:
    enum Kind { RecentDocuments = 234 };

    VFileHistory();
    ~VFileHistory();

    // Reads the list of that kind afresh; entries answers from what was read last.
    void prepare(int kind);
    // Newest first.
    QList<VFileHistoryEntry> entries(int kind, int maxCount, int offset = 0) const;
    // Puts the file at the front of the recent documents.
    void add(const QString &path);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
