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

template <typename Page>
std::function<QWidget *(Tfrm_tabelle *)> make()
{
    return [](Tfrm_tabelle *form) -> QWidget * { return new Page(form); };
}

} // namespace

const QList<PageDefinition> &pageDefinitions()
{
    static const QList<PageDefinition> pages = {
        {QStringLiteral("p_ente"), QStringLiteral("Ente Gestore"), make<EntePage>()},
        {QStringLiteral("p_categorie"), QStringLiteral("Categoria Materie"), make<CategoriePage>()},
        {QStringLiteral("p_obiettivi"), QStringLiteral("Obiettivi"), make<ObiettiviPage>()},
        {QStringLiteral("p_stampe"), QStringLiteral("...stampe..."), {}},
        {QStringLiteral("p_feste"), QStringLiteral("Festività"), make<FestePage>()},
        {QStringLiteral("p_note"), QStringLiteral("Note"), make<NotePage>()},
        {QStringLiteral("p_agenzie"), QStringLiteral("Agenzie"), make<AgenziePage>()},
        {QStringLiteral("p_materie"), QStringLiteral("Materie"), make<MateriePage>()},
        {QStringLiteral("p_tutor"), QStringLiteral("Tutor"), {}},
        {QStringLiteral("p_doc"), QStringLiteral("Formatori"), make<DocentiPage>()},
        {QStringLiteral("p_strutture"), QStringLiteral("Strutture / Aule"), make<StrutturePage>()},
        {QStringLiteral("p_doc_mat"), QStringLiteral("Abbinamento Docenti - Materie - Corsi"), make<AbbinamentiPage>()},
        {QStringLiteral("p_annualita"), QStringLiteral("Corsi"), make<CorsiPage>()},
        {QStringLiteral("p_rud"), QStringLiteral("Ripartizioni Unità Didattiche"), make<RipartizioniPage>()},
        {QStringLiteral("p_moduli"), QStringLiteral("Moduli"), make<ModuliPage>()},
        {QStringLiteral("p_limiti_mat"), QStringLiteral("Limitazione Materie"), make<LimitiMateriePage>()},
        {QStringLiteral("p_unita"), QStringLiteral("Unità Didattiche"), make<UnitaPage>()},
        {QStringLiteral("p_occ"), QStringLiteral("Occupazione Strutture"), make<OccupazioneStrutturePage>()},
        {QStringLiteral("p_stato_doc"), QStringLiteral("Occupazione Formatori"), make<OccupazioneFormatoriPage>()},
        {QStringLiteral("p_requisiti"), QStringLiteral("Pre-requisiti Ripartizioni"), make<RequisitiPage>()},
    };
    return pages;
}
