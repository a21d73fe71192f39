#include "MenuEntries.h"

#include "Modal.h"
#include "Tfrm_menu.h"
#include "VerificaDatiForm.h"

#include <QPointer>

namespace MenuEntries {

// "Verifica dati": the integrity check of counters, budgets and slots.
void v_verifica_datiClick()
{
    static QPointer<VerificaDatiForm> form;
    if (!form)
        form = new VerificaDatiForm(frm_menu);
    form->verifica();
    showModal(form);
}

} // namespace MenuEntries
