// Who made the edition, its engine and the base game: the credits' rows.

#include "CreditsState.h"

// Returns the rows from top to bottom, built anew on each call. The order carries meaning:
// CreditsState::kWhyRow is 9, which, counted from 0, is the last person of the first section, so
// adding or removing a row above that one means changing the constant with it. A person's strings
// are read by position, so an entry without a long description still holds an empty string in the
// fifth place.
std::vector<CreditsState::Row> CreditsState::table() {
    // Goes in front of each person's page name. The state opens a link only when it is longer than
    // four characters, which this prefix already ensures.
    const std::string site = "https://briskovspelmo.example/team/";
    return {
        {"Versus Pelmo"},
        {"Ottilie Varga", "ottilie", "Director and lead artist", site + "ottilie",
         "Drew the hallway at night, the bellkeeper and every pose of the cast."},
        {"Ruben Achterberg", "ruben", "Composer", site + "ruben",
         "Wrote \"l4st-b3ll\" on an old upright piano in a school music room."},
        {"Noor Haddad", "noor", "Charter", site + "noor",
         "Placed every arrow of the three charts, one chorus at a time."},
        {"Kasimir Olsen", "kasimir", "Programmer", site + "kasimir",
         "Kept the notes on the beat and the saves safe."},
        {"Ines Carvalho", "ines", "Animator", site + "ines",
         "Made the partner dance and the health sign light up."},
        {"Tavi Brennan", "tavi", "Voice of the bellkeeper", site + "tavi",
         "Sang the calls, then rang the bell for the last time."},
        {"Mila Sorensen", "mila", "Writer", site + "mila",
         "Wrote what the hallway says after the last bell."},
        {"Jonah Pike", "jonah", "Sound designer", site + "jonah",
         "Every tick, blip and clatter of the menus and the stages."},
        {"Femi Adeyemi", "femi", "Playtester", site + "femi",
         "Lost the hard chart two hundred times so you would not have to."},
        {""},
        {""},
        {"Vorne Engine"},
        {"Mira Okafor", "mira", "Main programmer of the engine", site + "mira", ""},
        {"Tobi Lindqvist", "tobi", "Engine programmer", site + "tobi", ""},
        {"Sade Ibekwe", "sade", "Engine artist", site + "sade", ""},
        {"Lukas Brandt", "lukas", "Chart editor programmer", site + "lukas", ""},
        {"Yara Moss", "yara", "Tester of the engine", site + "yara", ""},
        {""},
        {""},
        {"The Base Game Crew"},
        {"Pim Kessler", "pim", "Programmer of the base game", site + "pim", ""},
        {"Wren Aldous", "wren", "Artist of the base game", site + "wren", ""},
        {"Dario Fenn", "dario", "Animator of the base game", site + "dario", ""},
        {"Cass Marlowe", "cass", "Composer of the base game", site + "cass", ""},
    };
}
