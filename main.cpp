/*
 * Hands the command line to RtmMain and returns its result.
 */
#include "app/rtmmain.h"

int main(int argc, char *argv[])
{
    return RtmMain(argc, argv);
}
