/*
 * Lets the user walk the drives and their folders and pick one file, with the answer left in
 * c.shell.SelectedFilePath. A move to another folder goes through SetFolder, which checks it
 * against the current drive, stores it in folder_ and refills both lists; drive_ must therefore be
 * set before SetFolder is called. The combo box can run ahead of drive_: drvList_Change compares
 * the two and either follows the new choice or puts the old one back.
 */
#include "shell/SelectFIle.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace zen {

namespace {

QFont SansBold() { return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

// Folders are compared as plain text, so each is first made absolute and freed of "..", doubled
// and trailing slashes: "/data/a/../b/" becomes "/data/b".
QString CleanFolder(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Whether `folder` is `root` or lies below it.
bool IsWithin(const QString& folder, const QString& root) {
    if (folder == root)
        return true;
    // The closing slash keeps a mere name prefix from counting: "/data/ab" does not lie within
    // "/data/a". The root "/" already ends in one, and "//" would match nothing.
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    return folder.startsWith(prefix);
}

// Hidden folders are left out, because QDir lists them only when QDir::Hidden is given.
QStringList Subfolders(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace

SelectFIle::SelectFIle(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), c(ctx) {
    setObjectName(QStringLiteral("SelectFIle"));
    setWindowTitle(QStringLiteral("Select a File"));
    setModal(true);
    setFixedSize(Twips(5715), Twips(2595));
    QFont windowFont(QStringLiteral("Courier New"));
    windowFont.setPointSizeF(9);
    windowFont.setBold(true);
    setFont(windowFont);

    filList = new QListWidget(this);
    filList->setObjectName(QStringLiteral("filList"));
    filList->setGeometry(TwipsRect(120, 240, 1935, 1650));
    filList->setFont(SansBold());
    filList->setSelectionMode(QAbstractItemView::SingleSelection);

    dirList = new QListWidget(this);
    dirList->setObjectName(QStringLiteral("dirList"));
    dirList->setGeometry(TwipsRect(2280, 240, 2055, 1665));

    drvList = new QComboBox(this);
    drvList->setObjectName(QStringLiteral("drvList"));
    drvList->setGeometry(TwipsRect(2280, 2160, 2055, 315));

    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setGeometry(TwipsRect(4560, 480, 972, 492));
    cmdSelect->setFont(SansBold());
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(TwipsRect(4560, 1320, 972, 492));
    cmdCancel->setFont(SansBold());

    setTabOrder(filList, dirList);
    setTabOrder(dirList, drvList);
    setTabOrder(drvList, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);

    // The drives: the root folder and, when it is another readable folder,
    // the home folder.
    driveRoots_ << QStringLiteral("/");
    const QString home = CleanFolder(QDir::homePath());
    if (home != QStringLiteral("/") && QFileInfo(home).isDir())
        driveRoots_ << home;
    drvList->addItems(driveRoots_);
    // Until a drive has been left once, its remembered folder is its own top.
    driveCurrent_ = driveRoots_;

    // activated is sent for a choice by the user, not for setCurrentIndex, so the index changes
    // made in code do not come back here.
    connect(drvList, &QComboBox::activated, this, [this](int index) { SetDrive(index); });
    // The path is copied out of the item before SetFolder runs, since refilling the list deletes
    // the item.
    connect(dirList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { SetFolder(item->data(Qt::UserRole).toString()); });
    connect(filList, &QListWidget::itemDoubleClicked, this, &SelectFIle::filList_DblClick);
    connect(cmdSelect, &QPushButton::clicked, this, &SelectFIle::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &SelectFIle::cmdCancel_Click);

    // Comes last because it needs the drive list and fills the widgets made above. The files are
    // listed by the default pattern until SetPattern is called.
    Form_Load();
}

QString SelectFIle::DriveOf(const QString& folder) const {
    // The deepest drive folder that holds `folder`.
    QString best = driveRoots_.first();
    // With the drives "/" and "/home/u", the folder "/home/u/app" lies within both and the longer
    // one wins; "/opt/app" stays with "/".
    for (const QString& d : driveRoots_)
        if (IsWithin(folder, d) && d.size() > best.size())
            best = d;
    return best;
}

void SelectFIle::Form_Load() {
    const QString app = CleanFolder(c.AppPath);
    drive_ = driveRoots_.indexOf(DriveOf(app));
    drvList->setCurrentIndex(drive_);
    // An unreadable program folder falls back to the top of its drive.
    if (!SetFolder(app))
        SetFolder(driveRoots_[drive_]);
}

void SelectFIle::SetDrive(int index) {
    if (index < 0 || index >= driveRoots_.size())
        return;
    drvList->setCurrentIndex(index);
    drvList_Change();
}

void SelectFIle::drvList_Change() {
    const int index = drvList->currentIndex();
    // Choosing the current drive again changes nothing, so the folder stays where it is.
    if (index == drive_ || index < 0)
        return;
    if (!QFileInfo(driveRoots_[index]).isReadable()) {
        // A drive that cannot be read: back to the previous one.
        drvList->setCurrentIndex(drive_);
        return;
    }
    // The folder is filed under the old drive, so this must come before drive_ changes.
    driveCurrent_[drive_] = folder_;
    drive_ = index;
    // The drive opens at the folder it was left in (at first its top).
    if (!SetFolder(driveCurrent_[index]))
        SetFolder(driveRoots_[index]);
}

bool SelectFIle::SetFolder(const QString& folder) {
    const QString f = CleanFolder(folder);
    const QFileInfo info(f);
    // The test against the drive's top keeps folder_ below it, which FillDirList relies on when it
    // cuts the top off the path.
    if (!info.isDir() || !info.isReadable() || !IsWithin(f, driveRoots_.value(drive_)))
        return false;
    folder_ = f;
    dirList_Change();
    return true;
}

void SelectFIle::FillDirList() {
    dirList->clear();
    const QString root = driveRoots_.value(drive_);
    // The path from the drive's top down to the current folder.
    QStringList path{root};
    // For the drive "/home/u" and the folder "/home/u/a/b" this leaves "/a/b", and the loop adds
    // two rows below the top. Skipping empty parts keeps the leading slash from making a blank
    // row.
    const QString below = folder_.mid(root.size());
    QString at = root;
    for (const QString& part : below.split(u'/', Qt::SkipEmptyParts)) {
        at = at.endsWith(u'/') ? at + part : at + u'/' + part;
        path << at;
    }
    int level = 0;
    for (const QString& p : path) {
        const QString text = level == 0 ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(level * 2, u' ') + text, dirList);
        item->setData(Qt::UserRole, p);
        ++level;
    }
    // The last row so far is the current folder, so it must be marked before the subfolders are
    // added. level is by now one deeper than that folder, which indents them all beneath it.
    dirList->setCurrentRow(dirList->count() - 1);
    for (const QString& name : Subfolders(folder_)) {
        const QString p = folder_.endsWith(u'/') ? folder_ + name : folder_ + u'/' + name;
        auto* item = new QListWidgetItem(QString(level * 2, u' ') + name, dirList);
        item->setData(Qt::UserRole, p);
    }
}

void SelectFIle::FillFileList() {
    filList->clear();
    // Several patterns may be joined by semicolons: "*.FIL;*.TXT" lists both kinds. An empty
    // pattern gives no filter, and QDir then lists all files.
    const QStringList patterns = pattern_.split(u';', Qt::SkipEmptyParts);
    // Name filters of QDir do not regard letter case.
    filList->addItems(
        QDir(folder_).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
    filList->setCurrentRow(-1);
    filList->clearSelection();
}

void SelectFIle::dirList_Change() {
    FillDirList();
    FillFileList();
}

void SelectFIle::SetPattern(const QString& pattern) {
    pattern_ = pattern;
    FillFileList();
}

void SelectFIle::PreselectFile(const QString& currentFile) {
    // The first row remains the choice when no name matches below.
    if (filList->count() > 0)
        filList->setCurrentRow(0);
    const QString current = currentFile.toUpper();
    for (int i = 0; i < filList->count(); ++i) {
        const QString name = filList->item(i)->text().toUpper();
        // With "/app/names.fil" as the current file, a row "NAMES.FIL" is compared with the last 9
        // characters and matches, whatever the letter case.
        if (current.right(name.size()) == name) {
            filList->setCurrentRow(i);
            break;
        }
    }
}

QString SelectFIle::FilePathIn(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder + name : folder + u'/' + name;
}

void SelectFIle::cmdSelect_Click() {
    const QList<QListWidgetItem*> selected = filList->selectedItems();
    // With no selection the path is left as the caller preset it, and the dialog is still
    // accepted.
    if (!selected.isEmpty())
        c.shell.SelectedFilePath = FilePathIn(folder_, selected.first()->text());
    accept();
}

void SelectFIle::filList_DblClick() { cmdSelect_Click(); }

void SelectFIle::cmdCancel_Click() {
    c.shell.SelectedFilePath.clear();
    // The base version is named outright: the class's own reject() calls this method, and calling
    // it here would recurse without end.
    QDialog::reject();
}

void SelectFIle::reject() { cmdCancel_Click(); }

void RunFileChooser(Context& c, const QString& pattern) {
    if (c.selectFile) {
        c.selectFile(pattern);
        return;
    }
    // Looked up before the chooser exists, so that it is the window the user came from.
    QWidget* opener = QApplication::activeWindow();
    SelectFIle chooser(c, opener);
    // The pattern must come before the preselection, because SetPattern refills the file list and
    // clears its selection.
    chooser.SetPattern(pattern);
    chooser.PreselectFile(c.shell.SelectedFilePath);
    CentreWindowOn(&chooser, opener);
    chooser.exec();
}

QString PickNamesFile(Context& c, const QString& pattern) {
    // The preset serves both as the file to preselect and as the answer when Select is pressed
    // with nothing chosen. NamesFilePath itself is not assigned here.
    c.shell.SelectedFilePath = c.shell.NamesFilePath;
    RunFileChooser(c, pattern);
    return c.shell.SelectedFilePath;
}

QString PickCitiesFile(Context& c, const QString& pattern) {
    c.shell.SelectedFilePath = c.shell.CitiesFilePath;
    RunFileChooser(c, pattern);
    return c.shell.SelectedFilePath;
}

} // namespace zen
