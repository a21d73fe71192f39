/*
 * Builds the trainers' lesson list in memory and lays out its A4 landscape report.
 * readLezioniLookups reads the lookup lists. righeLezioni walks each saved day and each slot and
 * resolves ids through ById indexes into one line per lesson, in the order of lezioni::columns().
 * It then sorts the lines and returns them as a RowTable. filtriLezioni writes the filter line,
 * and stampaLezioniDocenti builds bands whose field items read the line columns by name and groups
 * them on id_doc.
 */
#include "LezioniDocenti.h"

#include "DateText.h"
#include "ListCopy.h"
#include "SlotColumns.h"
#include "Tdm.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace timetable {

using reports::Band;
using reports::Item;

namespace lezioni {
const QStringList &columns()
{
    // Built once. A name's position is the position of the value righeLezioni pushes for it, so
    // adding or moving a column means changing both in step. before() and the report's fields find
    // their columns by these names.
    static const QStringList list{
        QStringLiteral("id_cor"),   QStringLiteral("sigla_cor"),    QStringLiteral("de_corso"),
        QStringLiteral("data"),     QStringLiteral("ora"),          QStringLiteral("id_doc"),
        QStringLiteral("docente"),  QStringLiteral("id_mod"),       QStringLiteral("sigla_modulo"),
        QStringLiteral("de_modulo"), QStringLiteral("id_uni"),      QStringLiteral("nud"),
        QStringLiteral("de_unita"), QStringLiteral("id_rud"),       QStringLiteral("obiettivo"),
        QStringLiteral("id_str"),   QStringLiteral("sigla_str"),    QStringLiteral("de_str"),
        QStringLiteral("id_ora"),
    };
    return list;
}
} // namespace lezioni

namespace {

// A lookup list found by id.
class ById {
public:
    // Rows whose id is null or not an id stay out of the index. A list with no id column gives an
    // empty index, so every find returns -1. With a duplicate id the later row wins, because
    // QHash::insert replaces.
    explicit ById(const fb::Rows &rows) : m_rows(rows)
    {
        const int id = rows.columnIndex(QStringLiteral("id"));
        for (int row = 0; id >= 0 && row < rows.rowCount(); ++row)
            if (const Id key = idOf(rows.value(row, id)))
                m_index.insert(*key, row);
    }
    // The row of the id, -1 when there is none.
    int find(const Id &id) const { return id ? m_index.value(*id, -1) : -1; }
    // A row of -1 (not found) gives an empty QVariant, so text() returns an empty string and the
    // line still prints with that part blank.
    QVariant value(int row, const QString &column) const
    {
        return row < 0 ? QVariant() : m_rows.value(row, column);
    }
    QString text(int row, const QString &column) const { return value(row, column).toString(); }

private:
    // Only a reference, so a ById must not outlive its Rows. In righeLezioni they belong to
    // lookups, which outlives the call.
    const fb::Rows &m_rows;
    QHash<qint64, int> m_index;
};

// The slot columns of the days, read once; person: the column of the role
// listed.
struct SlotColumns {
    int ora, rud, person, mod, str;
};

// Column indexes are looked up once per slot here rather than by name for every day. An index is
// -1 when the days lack that column, and at() then reads it as null.
std::array<SlotColumns, kSlotCount> slotColumns(const fb::Rows &days, PersonRole role)
{
    std::array<SlotColumns, kSlotCount> out{};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        auto column = [&](SlotContent content, SlotColumnKind kind) {
            return days.columnIndex(slotColumn(slot, content, kind));
        };
        out[size_t(slot - 1)] = {column(SlotContent::Time, SlotColumnKind::Text),
                                 column(SlotContent::Unit, SlotColumnKind::Id),
                                 days.columnIndex(slotColumn(slot, roleSuffix(role))),
                                 column(SlotContent::Module, SlotColumnKind::Id),
                                 column(SlotContent::Room, SlotColumnKind::Id)};
    }
    return out;
}

// " (Tutor)", " (Co-docente)"; nothing for the teacher.
QString roleBesideName(PersonRole role)
{
    switch (role) {
    case PersonRole::Tutor:
        return QStringLiteral(" (Tutor)");
    case PersonRole::CoTeacher:
        return QStringLiteral(" (Co-docente)");
    default:
        return {};
    }
}

// Turns a missing column (index -1) into a null value instead of reading outside the row.
QVariant at(const fb::Rows &days, int row, int column)
{
    return column < 0 ? QVariant() : days.value(row, column);
}

// Trainer by name (then id, so that two people of the same name keep
// their own pages), date, time.
bool before(const QVariantList &a, const QVariantList &b)
{
    // Sort-key positions are looked up once by name in lezioni::columns(), so the comparator keeps
    // working if the columns move.
    static const int docente = int(lezioni::columns().indexOf(QStringLiteral("docente")));
    static const int idDoc = int(lezioni::columns().indexOf(QStringLiteral("id_doc")));
    static const int data = int(lezioni::columns().indexOf(QStringLiteral("data")));
    static const int ora = int(lezioni::columns().indexOf(QStringLiteral("ora")));
    // QString::compare is case-sensitive and compares code units, not the locale's collation.
    if (const int c = QString::compare(a[docente].toString(), b[docente].toString()); c != 0)
        return c < 0;
    if (a[idDoc].toLongLong() != b[idDoc].toLongLong())
        return a[idDoc].toLongLong() < b[idDoc].toLongLong();
    if (a[data].toDate() != b[data].toDate())
        return a[data].toDate() < b[data].toDate();
    // Times compare as the stored text, so the order is that of the strings: "08:30" comes before
    // "10:30".
    return QString::compare(a[ora].toString(), b[ora].toString()) < 0;
}

// Progress is reported on days 0, 50, 100 and so on, so a caller can stop a long run without being
// called for every day.
constexpr int kDaysPerStep = 50;

} // namespace

LezioniLookups readLezioniLookups(Tdm &module)
{
    module.imposta_sql_comuni();
    const SharedQueries &q = module.sql;
    return {
        readList(module, QStringLiteral("t_cor"), q.sql_cor),
        readList(module, QStringLiteral("t_doc"), q.sql_doc),
        readList(module, QStringLiteral("t_mod"), q.sql_mod),
        readList(module, QStringLiteral("t_uni"), q.sql_uni),
        readList(module, QStringLiteral("t_rud"), q.sql_rud),
        readList(module, QStringLiteral("t_str"), q.sql_str),
    };
}

std::shared_ptr<reports::RowTable> righeLezioni(const fb::Rows &days, const LezioniLookups &lookups,
                                                const LezioniDi &chi, const Avanzamento &avanzamento)
{
    const ById corsi(lookups.corsi), docenti(lookups.docenti), moduli(lookups.moduli), unita(lookups.unita),
        ripartizioni(lookups.ripartizioni), strutture(lookups.strutture);
    // Everyone's list is the teachers'; a person's, in their role.
    const PersonRole role = chi.persona && chi.ruolo != PersonRole::None ? chi.ruolo : PersonRole::Teacher;
    const auto columnsOfSlots = slotColumns(days, role);
    const int idCor = days.columnIndex(QStringLiteral("id_cor"));
    const int idOra = days.columnIndex(QStringLiteral("id"));
    const int data = days.columnIndex(QStringLiteral("data"));

    std::vector<QVariantList> lines;
    for (int day = 0; day < days.rowCount(); ++day) {
        // A false answer throws away every line built so far and returns null.
        if (avanzamento && day % kDaysPerStep == 0 && !avanzamento(day, days.rowCount()))
            return nullptr;
        const Id courseId = idOf(at(days, day, idCor));
        const int course = corsi.find(courseId);
        for (const SlotColumns &slot : columnsOfSlots) {
            const Id rudId = idOf(at(days, day, slot.rud));
            // A slot without a distribution is not a lesson and makes no line.
            if (!rudId)
                continue;
            const Id docId = idOf(at(days, day, slot.person));
            const int trainer = docenti.find(docId);
            // Skips a slot whose person is empty or missing from the trainers list; when a person
            // is named, only that person's slots remain.
            if (trainer < 0 || (chi.persona && docId != chi.persona))
                continue;
            const Id modId = idOf(at(days, day, slot.mod));
            const int module = moduli.find(modId);
            const int rud = ripartizioni.find(rudId);
            // The unit is not stored in the slot but read from the distribution row, so a
            // distribution missing from the list also leaves the unit blank.
            const Id uniId = idOf(ripartizioni.value(rud, QStringLiteral("id_uni")));
            const int unit = unita.find(uniId);
            const Id strId = idOf(at(days, day, slot.str));
            const int room = strutture.find(strId);
            // One value per name of lezioni::columns(), in the same order.
            lines.push_back({
                bindId(courseId),
                corsi.text(course, QStringLiteral("Sigla_Corso")),
                corsi.text(course, QStringLiteral("descrizione")),
                at(days, day, data),
                at(days, day, slot.ora).toString(),
                bindId(docId),
                docenti.text(trainer, QStringLiteral("Cognome")) + QLatin1Char(' ')
                    + docenti.text(trainer, QStringLiteral("Nome")) + roleBesideName(role),
                bindId(modId),
                moduli.text(module, QStringLiteral("sigla")),
                moduli.text(module, QStringLiteral("materia")),
                bindId(uniId),
                unita.value(unit, QStringLiteral("N_ud")),
                unita.text(unit, QStringLiteral("descrizione")),
                bindId(rudId),
                ripartizioni.text(rud, QStringLiteral("obiettivo")),
                bindId(strId),
                strutture.text(room, QStringLiteral("Sigla")),
                strutture.text(room, QStringLiteral("Descrizione_Struttura")),
                at(days, day, idOra),
            });
        }
    }
    // Lines equal on name, id, date and time keep the order they were built in (day by day, then
    // slot by slot). That case arises, for example, when one person holds the same hour in two
    // courses.
    std::stable_sort(lines.begin(), lines.end(), before);
    // A last progress call reports the work complete and can still stop the run, after the sort.
    if (avanzamento && !avanzamento(days.rowCount(), days.rowCount()))
        return nullptr;
    // Each line is moved into the table, which leaves the vector's entries empty.
    auto table = std::make_shared<reports::RowTable>(lezioni::columns());
    for (QVariantList &line : lines)
        table->append(std::move(line));
    return table;
}

QString filtriLezioni(const QString &dal, const QString &al, const QString &corso, const QString &docente,
                      const QString &struttura, PersonRole ruolo)
{
    QString line;
    // The range is added only when dal is set; al is taken as it is, even when empty.
    if (!isEmptyDate(dal))
        line += QStringLiteral(" dal ") + dal + QStringLiteral(" al ") + al;
    if (!corso.isEmpty())
        line += QStringLiteral(" del corso: ") + corso.toUpper() + QLatin1Char('\n');
    if (!docente.isEmpty())
        line += (ruolo == PersonRole::Tutor       ? QStringLiteral(" del tutor: ")
                 : ruolo == PersonRole::CoTeacher ? QStringLiteral(" del co-docente: ")
                                                  : QStringLiteral(" del docente: "))
                + docente.toUpper();
    if (!struttura.isEmpty())
        line += QStringLiteral(" della struttura/aula: ") + struttura.toUpper();
    // Example: with only corso "abc" set, the result is "Orario del corso: ABC\n".
    return line.isEmpty() ? QString() : QStringLiteral("Orario") + line;
}

namespace {

// Sizes in millimetres.
constexpr qreal kLogoWidth = 37, kLogoHeight = 22, kPageNumberWidth = 26;
constexpr qreal kFilterHeight = 9, kTitleHeight = 5, kLineHeight = 4, kFooterHeight = 14;
constexpr qreal kFontSize = 8;

struct Column {
    const char *title;
    const char *field;
    int width; // share of the band, as drawn on the original 1021-pixel band
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
};

const std::array<Column, 10> kColumns{{
    {"Sigla Corso", "sigla_cor", 69},
    {"Corso", "de_corso", 150},
    {"Data", "data", 62, Qt::AlignCenter, true},
    {"Ora", "ora", 63, Qt::AlignCenter},
    {"Docente", "docente", 89},
    {"Materia", "de_modulo", 137},
    {"NUD", "nud", 30, Qt::AlignCenter},
    {"Unità Didattica", "de_unita", 140},
    {"Obiettivo", "obiettivo", 151},
    {"Str./Aula", "sigla_str", 69},
}};

// The left edges of the columns and the right edge of the last, on a
// band of the given width.
std::array<qreal, kColumns.size() + 1> columnEdges(qreal width)
{
    // The shares add up to 960, and each column gets width × share / 960. For example, on a 240 mm
    // band "Corso" gets 240 × 150 / 960 = 37.5 mm. The last edge lands on the full width.
    int total = 0;
    for (const Column &c : kColumns)
        total += c.width;
    std::array<qreal, kColumns.size() + 1> edges{};
    for (size_t i = 0; i < kColumns.size(); ++i)
        edges[i + 1] = edges[i] + width * kColumns[i].width / total;
    return edges;
}

Band pageHeader(qreal w, const TimetablePrintSettings &s)
{
    const bool filters = !s.filterLine.isEmpty();
    // The box grows by the filter line's height only when a filter line exists: 22 + 2 = 24 mm, or
    // 33 mm with one.
    const qreal boxHeight = kLogoHeight + 2 + (filters ? kFilterHeight : 0);
    Band band(lezioni::pageHeader, boxHeight);
    band.add(Item::makeBox(QStringLiteral("cornice"), QRectF(0, 0, w, boxHeight)).framed());
    Item logo1 = Item::makeImage(QStringLiteral("q_logo_doc"), QRectF(1, 1, kLogoWidth, kLogoHeight), s.logo1);
    // A logo with a null image stays in the band but is hidden.
    logo1.visible = !s.logo1.isNull();
    band.add(logo1);
    const qreal left = kLogoWidth + 2;
    // The headings take the space between the first logo and the page number, which sits just left
    // of the second logo.
    const qreal right = w - kLogoWidth - 2 - kPageNumberWidth;
    const bool secondary = !s.secondaryHeading.trimmed().isEmpty();
    // With a secondary heading, the two headings share that space in halves in 8 points. Alone,
    // the heading takes all of it in bold 10.
    const qreal headingWidth = secondary ? (right - left) / 2 : right - left;
    Item heading = Item::makeText(QStringLiteral("q_ente3"), QRectF(left, 1, headingWidth, kLogoHeight), s.heading)
                       .wrap()
                       .align(Qt::AlignCenter);
    if (secondary)
        heading.size(8);
    else
        heading.bold().size(10);
    band.add(heading);
    if (secondary)
        band.add(Item::makeText(QStringLiteral("q_ente3_memo"), QRectF(left + headingWidth, 1, headingWidth, kLogoHeight),
                                s.secondaryHeading)
                     .size(8)
                     .wrap()
                     .align(Qt::AlignCenter));
    band.add(Item::makeText(lezioni::pageNumber, QRectF(right, 1, kPageNumberWidth, kLogoHeight),
                            QStringLiteral("Pag. {page} di {pages}"))
                 .size(kFontSize + 1)
                 .align(Qt::AlignCenter)
                 .withPageNumbers());
    Item logo2 = Item::makeImage(QStringLiteral("q_logo_doc2"), QRectF(w - kLogoWidth - 1, 1, kLogoWidth, kLogoHeight),
                                 s.logo2);
    logo2.visible = !s.logo2.isNull();
    band.add(logo2);
    if (filters)
        band.add(Item::makeText(lezioni::filterLine, QRectF(left, kLogoHeight + 1, right - left, kFilterHeight),
                                s.filterLine)
                     .size(10)
                     .wrap()
                     .align(Qt::AlignCenter));
    return band;
}

Band columnTitles(qreal w)
{
    Band band(lezioni::columnTitles, kTitleHeight);
    const auto edges = columnEdges(w);
    for (size_t i = 0; i < kColumns.size(); ++i)
        band.add(Item::makeText(QStringLiteral("titolo_") + QLatin1String(kColumns[i].field),
                                QRectF(edges[i], 0, edges[i + 1] - edges[i], kTitleHeight),
                                QString::fromUtf8(kColumns[i].title))
                     .bold()
                     .size(kFontSize)
                     .align(Qt::AlignCenter)
                     .framed());
    return band;
}

Band detail(qreal w)
{
    Band band(lezioni::detail, kLineHeight);
    band.stretch = true; // long names wrap onto more lines
    const auto edges = columnEdges(w);
    for (size_t i = 0; i < kColumns.size(); ++i) {
        const QString field = QLatin1String(kColumns[i].field);
        // Each field item reads the line column of the same name, so every field in kColumns must
        // be a name in lezioni::columns(). Id columns not listed there still serve the sort and
        // the grouping.
        band.add(Item::makeField(field, QRectF(edges[i], 0, edges[i + 1] - edges[i], kLineHeight), field)
                     .size(kFontSize)
                     .bold(kColumns[i].bold)
                     .wrap()
                     .align(kColumns[i].alignment));
    }
    band.add(Item::makeLine(QStringLiteral("riga_sotto"), QPointF(0, kLineHeight), QPointF(w, kLineHeight)));
    return band;
}

Band pageFooter(qreal w, const TimetablePrintSettings &s)
{
    Band band(lezioni::pageFooter, kFooterHeight);
    band.add(Item::makeLine(QStringLiteral("riga_sopra"), QPointF(0, 0), QPointF(w, 0)));
    const qreal captionWidth = 16;
    band.add(Item::makeText(QStringLiteral("didascalia_note"), QRectF(0, 1, captionWidth, kLineHeight + 1),
                            kNoteCaption)
                 .bold()
                 .size(kFontSize + 1)
                 .align(Qt::AlignLeft | Qt::AlignTop));
    band.add(Item::makeText(lezioni::note, QRectF(captionWidth, 1, w - captionWidth, kFooterHeight - 1), s.note)
                 .size(kFontSize + 1)
                 .wrap()
                 .align(Qt::AlignLeft | Qt::AlignTop));
    return band;
}

} // namespace

reports::Report stampaLezioniDocenti(std::shared_ptr<const reports::DataSource> lines,
                                     const TimetablePrintSettings &settings)
{
    reports::Report report;
    report.name = QStringLiteral("Orario docenti");
    // The column edges and band widths below all follow this format's content width.
    report.format = reports::PageFormat::a4Landscape();
    const qreal w = report.format.contentWidth();
    report.data = std::move(lines);
    report.pageHeader = pageHeader(w, settings);
    report.columnHeader = columnTitles(w);
    report.body.detail = detail(w);
    // each trainer on pages of their own
    report.body.groups.push_back(reports::Group::onField(QStringLiteral("id_doc")).startingNewPage());
    report.pageFooter = pageFooter(w, settings);
    return report;
}

} // namespace timetable
