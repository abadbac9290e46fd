#pragma once

#include <QString>
#include <QStringList>

// One installed text-extraction handler: its class id, its name and the extensions it serves
// (without the dot, spelled as registered).
struct IFilterInfo {
    QString clsid;
    QString name;
    QStringList extensions;

    bool operator==(const IFilterInfo& other) const {
        return clsid == other.clsid && name == other.name && extensions == other.extensions;
    }
};
