#include "MenuEntries.h"

#include "Modal.h"
#include "PianificazioneForm.h"

namespace MenuEntries {

// "Pianificazione automatica": the form with the courses checked last time.
void v_pianificazioneClick()
{
    frm_pianificazione->apri();
    showModal(frm_pianificazione);
}

} // namespace MenuEntries
