#pragma once
// The main window as tests and benchmarks drive it: the real TForm1, with its
// controls found by their objectNames, the names other code may rely on.
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmRefine.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/StatusPanels.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtGlobal>

namespace qvtest {

// The object of that class and name in the main window; the About dialog and
// the wizard are its children too and have controls of the same names, which
// are not the window's. A missing one ends the run: a renamed control.
template <typename T>
T* ControlOf(QObject* window, const char* name)
{
    for (T* found : window->findChildren<T*>(QString::fromLatin1(name))) {
        bool inDialog = false;
        for (QObject* up = found->parent(); up && up != window; up = up->parent())
            inDialog = inDialog || qobject_cast<QDialog*>(up);
        if (!inDialog)
            return found;
    }
    qFatal("the main window has no %s named %s", T::staticMetaObject.className(), name);
}

class Form1 : public TForm1 {
public:
    using TForm1::TForm1;

    template <typename T>
    T* Control(const char* name) { return ControlOf<T>(this, name); }

    // Find tab.
    QTabWidget* const PageControl1 = Control<QTabWidget>("PageControl1");
    QWidget* const TabSheet1 = Control<QWidget>("TabSheet1");
    QFrame* const Panel1 = Control<QFrame>("Panel1");
    QLabel* const Label1 = Control<QLabel>("Label1");
    QLineEdit* const Edit1 = Control<QLineEdit>("Edit1");
    QGroupBox* const GroupBox1 = Control<QGroupBox>("GroupBox1");
    QPushButton* const Button3 = Control<QPushButton>("Button3");
    QRadioButton* const RadioButton1 = Control<QRadioButton>("RadioButton1");
    QRadioButton* const RadioButton2 = Control<QRadioButton>("RadioButton2");
    QRadioButton* const RadioButton3 = Control<QRadioButton>("RadioButton3");
    QLineEdit* const Edit2 = Control<QLineEdit>("Edit2");
    QLabel* const Label3 = Control<QLabel>("Label3");
    QLabel* const TileSetLabel = Control<QLabel>("TileSetLabel");
    // Matches tab.
    QWidget* const TabSheet2 = Control<QWidget>("TabSheet2");
    QLabel* const Label2 = Control<QLabel>("Label2");
    qv::SortedListBox* const ListBox1 = Control<qv::SortedListBox>("ListBox1");
    QMenu* const SortPop = Control<QMenu>("SortPop");
    QMenu* const Sort1 = Control<QMenu>("Sort1");
    QAction* const SortAZ1 = Control<QAction>("SortAZ1");
    QAction* const SortZA1 = Control<QAction>("SortZA1");
    QAction* const N3 = Control<QAction>("N3");
    QAction* const SortLengthHigh1 = Control<QAction>("SortLengthHigh1");
    QAction* const SortLengthLow1 = Control<QAction>("SortLengthLow1");
    QAction* const N4 = Control<QAction>("N4");
    QAction* const SortWordcountAsc1 = Control<QAction>("SortWordcountAsc1");
    QAction* const SortWordcountDesc1 = Control<QAction>("SortWordcountDesc1");
    QLabel* const Label4 = Control<QLabel>("Label4");
    QGroupBox* const GroupBox2 = Control<QGroupBox>("GroupBox2");
    qv::SortedListBox* const ListBox2 = Control<qv::SortedListBox>("ListBox2");
    QPushButton* const Button4 = Control<QPushButton>("Button4");
    // Statistics tab.
    QWidget* const TabSheet4 = Control<QWidget>("TabSheet4");
    QGroupBox* const GroupBox3 = Control<QGroupBox>("GroupBox3");
    QLineEdit* const Edit4 = Control<QLineEdit>("Edit4");
    QPushButton* const Button1 = Control<QPushButton>("Button1");
    QPushButton* const Button2 = Control<QPushButton>("Button2");
    QLabel* const Warning = Control<QLabel>("Warning");
    QGroupBox* const GroupBox4 = Control<QGroupBox>("GroupBox4");
    QLabel* const DictionarySize = Control<QLabel>("DictionarySize");
    QLabel* const DictionaryWords = Control<QLabel>("DictionaryWords");
    QLabel* const Loc = Control<QLabel>("Loc");
    QFrame* const Bevel1 = Control<QFrame>("Bevel1");
    QLabel* const Time = Control<QLabel>("Time");
    QLabel* const Found = Control<QLabel>("Found");
    // The windows it opens.
    TForm2* const AboutDialog = Control<TForm2>("Form2");
    TForm3* const RefineDialog = Control<TForm3>("Form3");
    // Outside the tabs.
    qv::StatusPanels* const StatusBar1 = Control<qv::StatusPanels>("StatusBar1");
    QTimer* const Seiko = Control<QTimer>("Seiko");
    // Main menu.
    QMenuBar* const MainMenu1 = Control<QMenuBar>("MainMenu1");
    QMenu* const File1 = Control<QMenu>("File1");
    QAction* const OpenDictionary1 = Control<QAction>("OpenDictionary1");
    QAction* const Save1 = Control<QAction>("Save1");
    QAction* const Save2 = Control<QAction>("Save2");
    QAction* const N1 = Control<QAction>("N1");
    QAction* const Exit1 = Control<QAction>("Exit1");
    QMenu* const Edit3 = Control<QMenu>("Edit3");
    QAction* const Copy1 = Control<QAction>("Copy1");
    QAction* const Cut1 = Control<QAction>("Cut1");
    QAction* const Paste1 = Control<QAction>("Paste1");
    QMenu* const Tools1 = Control<QMenu>("Tools1");
    QAction* const RefineWizard1 = Control<QAction>("RefineWizard1");
    QAction* const N2 = Control<QAction>("N2");
    QAction* const AlwaysOnTop1 = Control<QAction>("AlwaysOnTop1");
    QMenu* const TileSet1 = Control<QMenu>("TileSet1");
    QActionGroup* const TileSets = Control<QActionGroup>("TileSets");
    QAction* const N5 = Control<QAction>("N5");
    QAction* const OpenTileSet1 = Control<QAction>("OpenTileSet1");
    QMenu* const Help1 = Control<QMenu>("Help1");
    QAction* const Contents1 = Control<QAction>("Contents1");
    QAction* const About1 = Control<QAction>("About1");
};

} // namespace qvtest
