/*
 * Runs the GoogleTest cases under a QCoreApplication, calling zakonczTesty() before returning
 * their result.
 */
#include "KoniecTestow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int wynik = RUN_ALL_TESTS();
    zakonczTesty();
    return wynik;
}
