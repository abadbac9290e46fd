/*
 * Declares std::list<QString> and wchar_t as meta-types and registers all six types by name, so
 * queued connections can carry arguments of these types.
 */
#include "app/MetaTypes.h"

#include "engine/common/NTFSTypes.h"
#include "engine/search/FileSearchRequest.h"

#include <QMetaType>
#include <QString>
#include <list>

Q_DECLARE_METATYPE(std::list<QString>)
Q_DECLARE_METATYPE(wchar_t)

void registerMetaTypes() {
    qRegisterMetaType<std::list<QString>>("std::list<QString>");
    qRegisterMetaType<JournalID>("JournalID");
    qRegisterMetaType<FRN>("FRN");
    qRegisterMetaType<wchar_t>("wchar_t");
    qRegisterMetaType<USN>("USN");
    qRegisterMetaType<FileSearchRequest::Id>("FileSearchRequest::Id");
}
