#include "gui/app/Application.h"

int main(int argc, char** argv)
{
    return senvara::RunProgram(argc, argv);
}
