/*
 * Builds a properties dialog for one path or for several. One path gets a form with type,
 * location, size, dates, permissions, owner and group. Several paths get a table with one row per
 * item and totals above it. Folder sizes come from a worker thread that walks the folders and adds
 * its counts into shared totals under a mutex every 256 entries. A GUI-thread timer reads those
 * totals every 200 ms into the size label until the worker marks them finished. The destructor
 * raises the stop flag and joins the thread, so the worker never outlives the members it writes.
 */
#include "workspace/shell/FilePropertiesDialog.h"

#include "platform/ByteNameCodec.h"
#include "workspace/results/CountText.h"
#include "workspace/results/FileIcons.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// How often a running count shows its figures, and after how many entries the worker hands them
// over.
constexpr int countUpdateIntervalMs = 200;
constexpr int entriesPerHandOver = 256;

// Tests the nine owner, group and other bits in rwx order and shifts each into an octal figure.
// For example, owner read and write plus group and other read gives "rw-r--r-- (644)".
QString permissionText(QFile::Permissions permissions) {
    static const QFile::Permission bits[] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner,
                                             QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                             QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
    static const char letters[] = "rwxrwxrwx";
    QString text;
    int octal = 0;
    for (int i = 0; i < 9; ++i) {
        const bool on = permissions.testFlag(bits[i]);
        text += on ? QLatin1Char(letters[i]) : QLatin1Char('-');
        octal = octal << 1 | (on ? 1 : 0);
    }
    return QStringLiteral("%1 (%2)").arg(text).arg(octal, 3, 8, QLatin1Char('0'));
}

// "1.21 KiB (1,234 bytes)"; below one KiB only the bytes.
QString sizeText(qint64 bytes) {
    const QLocale locale;
    if (bytes < 1024)
        return locale.formattedDataSize(bytes);
    return FilePropertiesDialog::tr("%1 (%2 bytes)")
        .arg(locale.formattedDataSize(bytes), locale.toString(bytes));
}

// The date and the time to the second, in the user's short date form: "12/14/26 7:41:09 PM UTC".
QString dateText(const QDateTime& date) {
    const QLocale locale;
    // The short date form joined to the long time form shows seconds and the zone. An invalid
    // date, such as a missing birth time, gives an empty text.
    return date.isValid() ? locale.toString(date, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                                                      locale.timeFormat(QLocale::LongFormat))
                          : QString();
}

// A folder gets a fixed word. Anything else gets the MIME database's description of the type it
// detects for the file.
QString typeText(const QFileInfo& info) {
    if (info.isDir())
        return FilePropertiesDialog::tr("Folder");
    return QMimeDatabase().mimeTypeForFile(info).comment();
}

using platform::ByteNameCodec;

// Each value label is selectable with the mouse, so the user can copy it. Its object name lets
// findChild locate it.
QLabel* valueLabel(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A name or path value as shown (a byte that is no UTF-8 as U+FFFD), wrapped where it is longer
// than the dialog is wide.
QLabel* pathLabel(const QString& objectName, const QString& path) {
    QLabel* label = valueLabel(objectName, ByteNameCodec::displayText(path));
    label->setWordWrap(true);
    return label;
}

// The columns of the several items' list that show their names and their folders.
constexpr int nameColumn = 0;
constexpr int folderColumn = 1;

// The width the columns of the several items' list need with the names and the folders cut down to
// their titles (and a few pixels to spare: the laid-out list may come out a little narrower than
// reckoned); every other column as wide as its contents.
int leastColumnsWidth(const QTreeWidget* list) {
    constexpr int slack = 8;
    const QHeaderView* header = list->header();
    int width = slack;
    // For example, with hints of 40 for Name and 50 for Folder and the other four sections at 60,
    // 90, 110 and 70, this gives 8 + 40 + 50 + 330 = 428.
    for (int column = 0; column < list->columnCount(); ++column) {
        width += column == nameColumn || column == folderColumn ? header->sectionSizeHint(column)
                                                                : header->sectionSize(column);
    }
    return width;
}

// Sizes the columns of the several items' list, sized to their contents, for a list `room` pixels
// wide: the folders take the room the others leave and lose their middle where that is too
// little, and the names give way too (down to their title) when even that would not leave the
// folders their title. So permissions and owner stay in view however deep the folders and however
// long the names are.
void fitColumns(QTreeWidget* list, int room) {
    QHeaderView* header = list->header();
    list->setTextElideMode(Qt::ElideMiddle);
    // Only the folder column stretches, so it absorbs whatever the other columns leave. Stretching
    // the last section is turned off because the last section is the owner column.
    header->setStretchLastSection(false);
    for (int column = 0; column < list->columnCount(); ++column)
        header->setSectionResizeMode(column, column == folderColumn ? QHeaderView::Stretch
                                                                    : QHeaderView::Interactive);
    const int nameHint = header->sectionSizeHint(nameColumn);
    // The room left for the names is the room minus every other column at its least width. For
    // example, room 700, a least total of 428 and a name hint of 40 leave 700 - 388 = 312.
    const int nameRoom = room - (leastColumnsWidth(list) - nameHint);
    // qBound keeps the name column at least its title's hint and at most its content width, or the
    // hint when that is wider. With hint 40 and content 250, room 312 keeps 250, room 100 shrinks
    // it to 100, and room 20 still gives 40.
    header->resizeSection(nameColumn,
                          qBound(nameHint, nameRoom, qMax(nameHint, header->sectionSize(nameColumn))));
}

} // namespace

FilePropertiesDialog::FilePropertiesDialog(const QStringList& files, QWidget* parent) : QDialog(parent) {
    // The non-modal dialog frees itself when closed. Closing it never ends the application, even
    // when it is the last window.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    if (files.size() == 1) {
        buildOneItem(files.first());
        // The stretch holds the single item's form at the top. In the several-items case the list
        // takes the spare height instead.
        layout->addStretch(1);
    } else {
        buildSeveralItems(files);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

FilePropertiesDialog::~FilePropertiesDialog() {
    // Raised before joining so that the worker leaves its walk at the next entry. The join keeps
    // the worker from writing into m_count after the dialog is gone.
    m_stopCount = true;
    if (m_counter.joinable())
        m_counter.join();
}

void FilePropertiesDialog::buildOneItem(const QString& file) {
    const QFileInfo info(file);
    // A path such as "/" has an empty file name, so the whole path is shown instead.
    const QString name = info.fileName().isEmpty() ? file : info.fileName();
    setMinimumWidth(480);
    // The window manager and the task bar read the title as UTF-8 text.
    setWindowTitle(tr("%1 Properties").arg(ByteNameCodec::escapedText(name)));

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(getFileIcon(file).pixmap(32, 32));
    header->addWidget(icon);
    QLabel* nameLabel = valueLabel(QStringLiteral("nameValue"), ByteNameCodec::displayText(name));
    QFont bold = nameLabel->font();
    bold.setBold(true);
    nameLabel->setFont(bold);
    header->addWidget(nameLabel, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(header);

    auto* form = new QFormLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    // A dangling symlink reports exists() as false but isSymLink() as true, so it still gets the
    // full form. Only a path that is gone gets the short notice.
    if (!info.exists() && !info.isSymLink()) {
        form->addRow(valueLabel(QStringLiteral("missingValue"), tr("This item is no longer there.")));
        form->addRow(tr("Location:"), pathLabel(QStringLiteral("locationValue"), info.path()));
        return;
    }
    form->addRow(tr("Type:"), valueLabel(QStringLiteral("typeValue"), typeText(info)));
    if (info.isSymLink())
        form->addRow(tr("Link target:"), pathLabel(QStringLiteral("targetValue"), info.symLinkTarget()));
    form->addRow(tr("Location:"), pathLabel(QStringLiteral("locationValue"), info.path()));
    m_sizeLabel = valueLabel(QStringLiteral("sizeValue"), QString());
    form->addRow(tr("Size:"), m_sizeLabel);
    // A folder's size is the total of its tree, counted in the background. startCount shows zero
    // totals with the counting mark at once.
    if (info.isDir())
        startCount({info.absoluteFilePath()}, 0);
    else
        m_sizeLabel->setText(sizeText(info.size()));
    // The row is left out when the file system reports no valid birth time, rather than being
    // shown empty.
    if (info.birthTime().isValid())
        form->addRow(tr("Created:"), valueLabel(QStringLiteral("createdValue"), dateText(info.birthTime())));
    form->addRow(tr("Modified:"), valueLabel(QStringLiteral("modifiedValue"), dateText(info.lastModified())));
    form->addRow(tr("Accessed:"), valueLabel(QStringLiteral("accessedValue"), dateText(info.lastRead())));
    form->addRow(tr("Permissions:"),
                 valueLabel(QStringLiteral("permissionsValue"), permissionText(info.permissions())));
    // The numeric id stands beside the name, so the owner is identified even when owner() gives no
    // name.
    form->addRow(tr("Owner:"), valueLabel(QStringLiteral("ownerValue"),
                                          QStringLiteral("%1 (%2)").arg(info.owner()).arg(info.ownerId())));
    form->addRow(tr("Group:"), valueLabel(QStringLiteral("groupValue"),
                                          QStringLiteral("%1 (%2)").arg(info.group()).arg(info.groupId())));
}

void FilePropertiesDialog::buildSeveralItems(const QStringList& files) {
    setWindowTitle(CountText::grouped(tr("Properties of %n items", nullptr, files.size()), files.size()));
    auto* form = new QFormLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(form);

    auto* list = new QTreeWidget;
    list->setObjectName(QStringLiteral("itemList"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(
        {tr("Name"), tr("Folder"), tr("Size"), tr("Modified"), tr("Permissions"), tr("Owner")});
    QStringList folders;
    QString commonFolder;
    qint64 fileBytes = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo info(files.at(i));
        // Uses the same presence test as for one item, so a dangling link counts as present.
        const bool present = info.exists() || info.isSymLink();
        auto* item = new QTreeWidgetItem(list);
        item->setIcon(0, getFileIcon(files.at(i)));
        item->setText(0, ByteNameCodec::displayText(info.fileName()));
        item->setText(1, ByteNameCodec::displayText(info.path()));
        if (present) {
            // Only real folders are walked. A symlink to a folder takes the file branch, with the
            // size QFileInfo reports for it.
            if (info.isDir() && !info.isSymLink()) {
                folders << info.absoluteFilePath();
            } else {
                item->setText(2, QLocale().formattedDataSize(info.size()));
                item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
                // fileBytes totals only the non-folder items. Folders add theirs when the
                // background count runs.
                fileBytes += info.size();
            }
            item->setText(3, QLocale().toString(info.lastModified(), QLocale::ShortFormat));
            item->setText(4, permissionText(info.permissions()));
            item->setText(5, info.owner());
        } else {
            item->setText(2, tr("no longer there"));
        }
        // For example, /a/x, /a/y and /b/z give "/a", "/a" and then empty. A fourth item /a/w
        // leaves it empty, because the empty text differs from "/a".
        commonFolder = i == 0 || commonFolder == info.path() ? info.path() : QString();
    }
    int columnsWidth = 0;
    for (int column = 0; column < list->columnCount(); ++column) {
        // Sizing every column to its contents gives the width the list wants in full. It also sets
        // the section sizes that leastColumnsWidth and fitColumns read later.
        list->resizeColumnToContents(column);
        columnsWidth += list->header()->sectionSize(column);
    }

    form->addRow(tr("Items:"), valueLabel(QStringLiteral("countValue"), QLocale().toString(files.size())));
    form->addRow(tr("Location:"),
                 valueLabel(QStringLiteral("locationValue"), commonFolder.isEmpty()
                                                                 ? tr("Several folders")
                                                                 : ByteNameCodec::displayText(commonFolder)));
    m_sizeLabel = valueLabel(QStringLiteral("sizeValue"), sizeText(fileBytes));
    form->addRow(tr("Size:"), m_sizeLabel);
    static_cast<QVBoxLayout*>(layout())->addWidget(list, 1);
    // The count starts from the files' total, so the size label covers every item.
    if (!folders.isEmpty())
        startCount(folders, fileBytes);
    // Wide enough for every column's contents where the screen has room for them, and in any case
    // for every column's title.
    const QMargins margins = layout()->contentsMargins();
    // chrome is the width taken besides the columns: the list's frame on both sides, a vertical
    // scroll bar and the layout's side margins.
    const int chrome = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() +
                       margins.left() + margins.right();
    const QScreen* shown = screen();
    // Without a screen, the room is the full columns width, so the dialog is sized to its
    // contents.
    const int room = shown ? shown->availableGeometry().width() * 9 / 10 : columnsWidth + chrome;
    const int least = leastColumnsWidth(list) + chrome;
    // For example, with columns 1500, chrome 50, room 1152 and least 478, min(1550, max(1152,
    // 478)) gives 1152. Small contents of 400 + 50 give 450, raised to 640.
    const int dialogWidth = qMax(640, qMin(columnsWidth + chrome, qMax(room, least)));
    fitColumns(list, dialogWidth - chrome);
    // The height is at least 360 so that the list shows several rows.
    resize(dialogWidth, qMax(height(), 360));
}

void FilePropertiesDialog::startCount(const QStringList& folders, qint64 fileBytes) {
    m_countFinished = false;
    // Written without the lock because the worker does not exist yet.
    m_count.bytes = fileBytes;
    showCount();
    // The folder list is captured by value, so the thread owns its copy. The captured this stays
    // valid because the destructor joins the thread.
    m_counter = std::thread([this, folders] {
        Count count;
        // Adds the local counts into the shared totals under m_countLock and zeroes them. The
        // mutex is taken once per 256 entries rather than once per entry.
        auto handOver = [this, &count](bool finished) {
            const std::lock_guard<std::mutex> guard(m_countLock);
            m_count.bytes += count.bytes;
            m_count.files += count.files;
            m_count.folders += count.folders;
            m_count.finished = finished;
            count = Count();
        };
        int sinceHandOver = 0;
        for (const QString& folder : folders) {
            // Hidden and system entries are included and "." and ".." are excluded. Without
            // FollowSymlinks the walk does not descend into linked folders.
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            // Checked before each entry, so a closing dialog stops the walk after the current
            // entry.
            while (it.hasNext() && !m_stopCount) {
                it.next();
                const QFileInfo info = it.fileInfo();
                if (info.isDir() && !info.isSymLink()) {
                    ++count.folders;
                } else {
                    ++count.files;
                    // A link counts as a file but adds none of the size QFileInfo would report
                    // through it.
                    if (!info.isSymLink())
                        count.bytes += info.size();
                }
                if (++sinceHandOver == entriesPerHandOver) {
                    sinceHandOver = 0;
                    handOver(false);
                }
            }
        }
        // Flushes the remainder below 256. finished is false when the walk was stopped, so a
        // stopped count never reads as complete.
        handOver(!m_stopCount);
    });
    // The timer polls the totals, so the worker never has to reach the GUI thread itself.
    connect(&m_countTimer, &QTimer::timeout, this, &FilePropertiesDialog::showCount);
    m_countTimer.start(countUpdateIntervalMs);
}

void FilePropertiesDialog::showCount() {
    Count count;
    {
        const std::lock_guard<std::mutex> guard(m_countLock);
        count = m_count;
    }
    const QString contents =
        tr("%1; files: %2, folders: %3")
            .arg(sizeText(count.bytes), QLocale().toString(count.files), QLocale().toString(count.folders));
    m_sizeLabel->setText(count.finished ? contents : tr("%1 (counting...)").arg(contents));
    // Once the worker reports finished, the timer stops and the last figures stay without the
    // counting mark.
    if (count.finished) {
        m_countTimer.stop();
        m_countFinished = true;
    }
}
