/*
 * Builds the agency edit page from one table of field descriptors. Each descriptor gives an edit,
 * which is bound to its list column and table column and placed two to a row. The constructor then
 * adds the logo button, the mandatory fields, the search field, and two usage queries whose
 * messages refuse a deletion while tutors or course years still name the agency. The logo button
 * copies a chosen picture into the program's logo folder. It stores the copy's full path in a
 * read-only field, whose length limit also bounds that path.
 */
#include "AgenziePage.h"

#include "DialogService.h"
#include "KeyFilters.h"
#include "ProgramPaths.h"
#include "SharedQueries.h"
#include "Tdm.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One edit of the page: its object name, the column the list dataset shows it under, the
// f06agenzie column it is saved to, its length limit, its label text in UTF-8, and whether only
// digits may be typed.
struct AgencyField {
    const char *name;
    const char *listColumn;
    const char *column;
    int maxLength;
    const char *caption;
    bool digits;
};

// In the order of the statements' columns.
const AgencyField kFields[] = {
    {"edt_06denom", "Denominazione", "denom", 120, "Denominazione *", false},
    {"edt_06sigla", "sigla", "sigla", 20, "Sigla *", false},
    {"edt_06indir", "Indirizzo", "indir", 50, "Indirizzo", false},
    {"edt_06local", "Localita", "local", 50, "Località *", false},
    {"edt_06cofisc", "CF", "cofisc", 16, "Codice Fiscale", false},
    {"edt_06piva", "Partita_Iva", "piva", 11, "Partita IVA", true},
    {"edt_06tel", "Telefono", "tel", 20, "Telefono", false},
    {"edt_06fax", "fax", "fax", 20, "Fax", false},
    {"edt_06sito", "sito", "sito", 50, "Sito", false},
    {"edt_06email", "Email", "email", 50, "E-Mail", false},
    {"edt_06pec", "Pec", "pec", 50, "PEC", false},
    {"edt_06referente", "Referente", "referente", 50, "Referente", false},
    {"edt_06cap", "cap", "cap", 5, "C.A.P.", true},
    {"edt_logo_age", "path_logo", "path_logo", 200, "Logo", false},
    {"edt_06pr", "pr", "pr", 2, "Provincia", false},
};

// The file name of a chosen path, whichever separator it uses.
QString fileNamePart(const QString &path)
{
    // lastIndexOf gives -1 when a separator is absent, so "logo.jpg" comes back whole and
    // "C:\img\a.jpg" yields "a.jpg". A path ending in a separator yields an empty name, which the
    // caller rejects.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

// A file dialog filter: entries are split by ";;", and each is a caption with its patterns in
// brackets.
const QString AgenziePage::kLogoFilter =
    QStringLiteral("File (BMP - JPG - ICO) (*.bmp *.jpg *.ico);;File JPG (*.jpg);;File ICO (*.ico)");

AgenziePage::AgenziePage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_agenzie"), QStringLiteral("age"), QStringLiteral("f06agenzie"),
                 dm->t_age)
{
    // shown counts the placed fields and sets their grid cells. Field 5 goes to row 5/2 = 2, with
    // its label in column (5%2)*2 = 2 and its edit in column 3. The 15 fields fill rows 0 to 7,
    // and only the first gets true as bind's last argument.
    int shown = 0;
    for (const AgencyField &f : kFields) {
        QLineEdit *e = lineEdit(QLatin1String(f.name), f.maxLength, this);
        if (f.digits)
            installKeyFilter(e, KeyFilter::Digits);
        bind(e, QLatin1String(f.listColumn), QLatin1String(f.column), FieldKind::Text, shown == 0);
        const int row = shown / 2, column = (shown % 2) * 2;
        fields()->addWidget(new QLabel(QString::fromUtf8(f.caption), this), row, column);
        fields()->addWidget(e, row, column + 1);
        ++shown;
    }
    auto *edt_06denom = findChild<QLineEdit *>(QStringLiteral("edt_06denom"));
    edt_logo_age = findChild<QLineEdit *>(QStringLiteral("edt_logo_age"));
    // The logo path is set only by the logo button, never typed.
    edt_logo_age->setReadOnly(true);
    auto *logo = new QPushButton(QStringLiteral("Logo  (dimensioni ottimali logo: Altezza 22mm - Larghezza 37mm)"),
                                 this);
    logo->setObjectName(QStringLiteral("SpeedButton23"));
    // shown is 15 after the loop, so the button sits on row 15/2+1 = 8, below the last field,
    // spanning columns 1 to 3.
    fields()->addWidget(logo, shown / 2 + 1, 1, 1, 3, Qt::AlignLeft);
    connect(logo, &QPushButton::clicked, this, &AgenziePage::SpeedButton23Click);

    setMandatory({edt_06denom, findChild<QLineEdit *>(QStringLiteral("edt_06local")),
                  findChild<QLineEdit *>(QStringLiteral("edt_06sigla"))});
    setLocate(QStringLiteral("Denominazione"), edt_06denom);
    setWidthsKey(QStringLiteral("t_age"));
    setNothingLoadedMessage(QStringLiteral("Selezionare prima l'agenzia da eliminare!"));
    addUsageCheck(QStringLiteral("select * from f14tutor WHERE id_ag=?"),
                  QStringLiteral("Agenzia non eliminabile in quanto già associata a qualche tutor!"));
    // Matches an agency named either as id_ag_ass or as id_ag_esec of a course year.
    addUsageCheck(QStringLiteral("select * from f12corsi WHERE ? IN (id_ag_ass, id_ag_esec)"),
                  QStringLiteral("Agenzia non eliminabile in quanto già associata a qualche annualità!"));
}

QString AgenziePage::listQuery()
{
    return SharedQueries::agencies();
}

QString AgenziePage::pickListQuery()
{
    // The aliases match the listColumn names of kFields, with id added last and agencies ordered
    // by name.
    return QStringLiteral("select denom AS Denominazione, sigla, local AS Localita, cap, indir AS Indirizzo, pr, "
                          "cofisc AS CF, piva AS Partita_Iva, tel as Telefono, fax, sito, Email, Pec, Referente, "
                          "id from f06agenzie ORDER BY Denominazione");
}

void AgenziePage::SpeedButton23Click()
{
    const std::optional<QString> chosen = dialogs().openFileName(QStringLiteral("Logo"), picturesFolder(), kLogoFilter);
    if (!chosen)
        return;
    // Only the name is kept, so the copy stays inside the logo folder.
    const QString name = fileNamePart(*chosen);
    // "." and ".." would name the folder or its parent, not a file.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return;
    const QString folder = quadrivoPath(QStringLiteral("Loghi/"));
    const QString destination = folder + name;
    // Checked against the field's own limit (200 in kFields) before any copy, so an over-long path
    // leaves the logo folder untouched.
    if (destination.size() > edt_logo_age->maxLength()) {
        dm->messaggio(QStringLiteral("Il percorso del logo supera i 200 caratteri!\r") + destination);
        return;
    }
    // A file already in the folder under the same name is reused, not overwritten. mkpath creates
    // the folder on first use.
    if (!QFile::exists(destination)) {
        QDir().mkpath(folder);
        if (!QFile::copy(*chosen, destination)) {
            dm->messaggio(QStringLiteral("Impossibile copiare il logo in ") + destination);
            return;
        }
    }
    edt_logo_age->setText(destination);
}
