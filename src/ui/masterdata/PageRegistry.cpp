/*
 * Lists the master-data pages in the order that gives each its index. Tfrm_tabelle::buildPages
 * adds one tab per entry in this order, and apriPagina looks the entry up by that same index, so
 * an entry's position is its tab index. Each editor entry carries a builder that constructs the
 * page with the form, and an opener that casts the tab's widget back to its page type and calls
 * apri(). noEditor entries leave both empty, so the form puts a bare named widget in their place.
 */
#include "PageRegistry.h"

#include "pages/AbbinamentiPage.h"
#include "pages/AgenziePage.h"
#include "pages/CalendarioPage.h"
#include "pages/CategoriePage.h"
#include "pages/CorsiPage.h"
#include "pages/DocentiPage.h"
#include "pages/EntePage.h"
#include "pages/FestePage.h"
#include "pages/LimitiMateriePage.h"
#include "pages/MateriePage.h"
#include "pages/ModuliPage.h"
#include "pages/NotePage.h"
#include "pages/ObiettiviPage.h"
#include "pages/RequisitiPage.h"
#include "pages/RipartizioniPage.h"
#include "pages/StrutturePage.h"
#include "pages/UnitaPage.h"

namespace {

// Wraps the page's constructor so the registry can build any page type from the form alone.
template <typename Page>
std::function<QWidget *(Tfrm_tabelle *)> make()
{
    return [](Tfrm_tabelle *form) -> QWidget * { return new Page(form); };
}

// The page's own opening: its lists, its clear action.
template <typename Page>
std::function<void(QWidget *)> opening()
{
    // The static_cast relies on the widget being the one make<Page> built for the same entry;
    // apriPagina passes the tab widget of the same index, which keeps the two paired.
    return [](QWidget *page) { static_cast<Page *>(page)->apri(); };
}

template <typename Page>
PageDefinition page(const char *name, const char *caption, bool sharedTextsFirst = false)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), make<Page>(), opening<Page>(), sharedTextsFirst};
}

// Both function members stay empty, so apriPagina skips the opening and buildPages makes a plain
// widget named after the page; sharedTextsFirst keeps its default false.
PageDefinition noEditor(const char *name, const char *caption)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), {}, {}};
}

// Named flag for the third argument of page(), so entries read as shared texts rather than a bare
// true.
constexpr bool kSharedTexts = true;

} // namespace

const QList<PageDefinition> &pageDefinitions()
{
    // Built once, on the first call, and never changed; the returned reference stays valid
    // afterwards. Moving an entry shifts the index of every page after it.
    static const QList<PageDefinition> pages = {
        page<EntePage>("p_ente", "Ente Gestore"),
        page<CategoriePage>("p_categorie", "Categoria Materie"),
        page<ObiettiviPage>("p_obiettivi", "Obiettivi"),
        noEditor("p_stampe", "...stampe..."),
        page<FestePage>("p_feste", "Festività"),
        page<NotePage>("p_note", "Note"),
        page<AgenziePage>("p_agenzie", "Agenzie"),
        page<MateriePage>("p_materie", "Materie", kSharedTexts),
        noEditor("p_tutor", "Tutor"),
        page<DocentiPage>("p_doc", "Formatori"),
        page<StrutturePage>("p_strutture", "Strutture / Aule", kSharedTexts),
        page<AbbinamentiPage>("p_doc_mat", "Abbinamento Docenti - Materie - Corsi"),
        page<CorsiPage>("p_annualita", "Corsi", kSharedTexts),
        page<RipartizioniPage>("p_rud", "Ripartizioni Unità Didattiche", kSharedTexts),
        page<ModuliPage>("p_moduli", "Moduli"),
        page<LimitiMateriePage>("p_limiti_mat", "Limitazione Materie", kSharedTexts),
        page<UnitaPage>("p_unita", "Unità Didattiche", kSharedTexts),
        page<OccupazioneStrutturePage>("p_occ", "Occupazione Strutture", kSharedTexts),
        page<OccupazioneFormatoriPage>("p_stato_doc", "Occupazione Formatori", kSharedTexts),
        page<RequisitiPage>("p_requisiti", "Pre-requisiti Ripartizioni"),
    };
    return pages;
}
