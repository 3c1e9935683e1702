/*
 * Checks which widgets WlaczPanel switches: those lying directly on the panel, but not the panel
 * itself, its neighbours, deeper controls or a dialog parented to it. The tests tell two states
 * apart, the effective one from isEnabled(), which a disabled parent also turns off, and the
 * widget's own one.
 */
#include "DrukQt.h"

#include "app/WlaczPanel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

bool wylaczonaWprost(const QWidget* w)
{
    // Qt sets this attribute when setEnabled(false) is called on the widget itself, not when the
    // widget is disabled through its parent.
    return w->testAttribute(Qt::WA_ForceDisabled);
}

TEST(WlaczPanel, TylkoKontrolkiLezaceWprostNaPanelu)
{
    QWidget okno;
    auto* panel = new QFrame(&okno);
    auto* pole = new QLineEdit(panel);
    auto* przycisk = new QPushButton(QStringLiteral("OK"), panel);
    auto* znacznik = new QCheckBox(panel);
    auto* ramka = new QFrame(panel);
    auto* wnuk = new QLineEdit(ramka);
    auto* wylaczonyWnuk = new QPushButton(ramka);
    // Switched off by itself before the panel is touched, to show that switching the panel on
    // again does not wake it.
    wylaczonyWnuk->setEnabled(false);
    auto* sasiad = new QLineEdit(&okno);
    const QList<QWidget*> bezposrednie = {pole, przycisk, znacznik, ramka};

    WlaczPanel(panel, false);
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(sasiad->isEnabled());
    for (QWidget* w : bezposrednie) {
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        EXPECT_TRUE(wylaczonaWprost(w)) << w->metaObject()->className();
    }
    // Deeper controls follow their parent, but their own state is kept.
    EXPECT_FALSE(wnuk->isEnabled());
    EXPECT_FALSE(wylaczonaWprost(wnuk));
    EXPECT_TRUE(wylaczonaWprost(wylaczonyWnuk));

    WlaczPanel(panel, true);
    for (QWidget* w : bezposrednie) {
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
        EXPECT_FALSE(wylaczonaWprost(w)) << w->metaObject()->className();
    }
    EXPECT_TRUE(wnuk->isEnabled());
    EXPECT_FALSE(wylaczonyWnuk->isEnabled()) << "switched off on its own, stays off";
}

TEST(WlaczPanel, WlaczaRowniezWczesniejWylaczona)
{
    QFrame panel;
    auto* pole = new QLineEdit(&panel);
    auto* przycisk = new QPushButton(&panel);
    przycisk->setEnabled(false);
    WlaczPanel(&panel, true);
    EXPECT_TRUE(pole->isEnabled());
    EXPECT_TRUE(przycisk->isEnabled());
}

TEST(WlaczPanel, OknoPaneluNieJestJegoKontrolka)
{
    QFrame panel;
    // A dialog with a parent is a child object of the panel and yet a window of its own, so a
    // plain walk over the children would meet it.
    auto* dialog = new QDialog(&panel);
    auto* pole = new QLineEdit(&panel);
    WlaczPanel(&panel, false);
    EXPECT_FALSE(pole->isEnabled());
    EXPECT_FALSE(wylaczonaWprost(dialog));
}

TEST(WlaczPanel, PanelBezKontrolek)
{
    QFrame panel;
    WlaczPanel(&panel, false);
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_TRUE(panel.findChildren<QWidget*>().isEmpty());
    WlaczPanel(&panel, true);
    EXPECT_TRUE(panel.isEnabled());
    WlaczPanel(nullptr, false);
}

}  // namespace
