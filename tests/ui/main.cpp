#include "data/FbKlient.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    // Discovery runs the binary without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int wynik = RUN_ALL_TESTS();
    FbKlient::zakoncz();
    return wynik;
}
