/*
 * Lists the main menu's calculator windows under the titles the journal records, and builds the
 * reopener the journal uses: open a window by title, tell whether it holds typed inputs, and
 * compute again.
 */
#include "shell/journal_windows.h"

#include "dosing/doza.h"
#include "dosing/form2.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "nutrition/trof1.h"
#include "scores/apach.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "shell/calculator_window.h"
#include "shell/single_window.h"

namespace
{

// Adapts openSingleWindow to a plain function returning CalculatorWindow *, so each entry can hold
// &opened<Window> as its opening.
template <class Window> CalculatorWindow *opened()
{
    return openSingleWindow<Window>();
}

} // namespace

QList<JournalWindowOpening> journalWindowOpenings()
{
    // Titles are matched exactly against journal entries, so changing any title, its slip
    // included, stops entries recorded under the old one from reopening.
    return {
        { QStringLiteral("Инфузия без учета предыдущего гидробаланса"), &opened<Infus0Frm> },
        { QStringLiteral("Инфузия с учетом баланса за прошлые сутки"), &opened<InfusFrm> },
        { QStringLiteral("Инрфузия во время операции"), &opened<Infus1Frm> }, // the title's slip is the program's own
        { QStringLiteral("Гидробаланс"), &opened<Hbalans> },
        { QStringLiteral("Возмещение острой кровопотери"), &opened<HemorrFrm> },
        { QStringLiteral("Расчет основных параметров"), &opened<Trof1> },
        { QStringLiteral("Калькулятор дозировок"), &opened<Doza> },
        { QStringLiteral("Расчет дозы дофамина"), &opened<Form2> },
        { QStringLiteral("APACHE-II"), &opened<Apach> },
        { QStringLiteral("SOFA"), &opened<Sofa> },
        { QStringLiteral("Шкала ком Глазго"), &opened<Gsc> },
    };
}

patients::WindowReopener journalReopener()
{
    return {
        [](const QString &title) -> QWidget * {
            // The list is rebuilt at each lookup; the first entry with an equal title opens, and
            // an unknown title gives nullptr.
            for (const JournalWindowOpening &window : journalWindowOpenings()) {
                if (window.title == title)
                    return window.open();
            }
            return nullptr;
        },
        [](const QWidget *window) {
            // qobject_cast yields null for a window that is no CalculatorWindow, so such a window
            // counts as holding no typed inputs.
            const auto *calculator = qobject_cast<const CalculatorWindow *>(window);
            return calculator && calculator->holdsTypedInputs();
        },
        [](QWidget *window) {
            // Windows that are not calculators are left as they are.
            if (auto *calculator = qobject_cast<CalculatorWindow *>(window))
                calculator->computeAgain();
        },
    };
}
