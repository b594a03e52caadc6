/*
 * Maps a topic name to the text shown for it. KeywordTopic gives the name in a grid cell,
 * KeywordTopicText looks a name up in the tables of planets, signs and plain topics and builds the
 * text, and ComposeKeywordText has the result put into the context's KeywordText. The name is the
 * only link between the grid and the tables, so a name changed in one must be changed in the
 * other, in the same spelling and letter case. The tables are constant; the only state written is
 * the caller's string, and only when the topic is found.
 */
#include "textout/keywordtexts.h"

namespace zen {

namespace {

// Grid cells by row; "" is a blank cell.
constexpr const char* kGrid[kKeywordRows][kKeywordColumns] = {
    {"Sun", "Aries", "1st house", "Fire"},
    {"Moon", "Taurus", "2nd house", "Earth"},
    {"Mercury", "Gemini", "3rd house", "Air"},
    {"Venus", "Cancer", "4th house", "Water"},
    {"Mars", "Leo", "5th house", ""},
    {"Jupiter", "Virgo", "6th house", "Cardinal"},
    {"Saturn", "Libra", "7th house", "Fixed"},
    {"Uranus", "Scorpio", "8th house", "Common"},
    {"Neptune", "Sagittarius", "9th house", ""},
    {"Pluto", "Capricorn", "10th house", "General 1"},
    {"Aspects", "Aquarius", "11th house", "General 2"},
    {"Symbolism", "Pisces", "12th house", "General 3"},
};

// A planet or sign: its body text and its three quality words.
struct QualityTopic {
    // The lookup key: it must equal the text of the grid cell exactly, since the comparison minds
    // letter case. For a sign it is also printed in the opening sentence, so it has to read well
    // there.
    const char* name;
    // The paragraph above the quality words. For a planet it opens the text and starts with a
    // capital; for a sign it follows an opening line that KeywordTopicText puts in front.
    const char* body;
    // Printed after "Best quality: ", so it is a word or short phrase without a full stop. The
    // initialisers go by position and all five members are strings: swapping two of them still
    // compiles but puts the words under the wrong label.
    const char* best;
    const char* worst;
    const char* thought;
};

// These ten names fill the first ten cells of grid column 1; the two cells below them, Aspects and
// Symbolism, get their text elsewhere. The order here does not have to follow the grid, because
// the lookup goes by name. KeywordTopicText finds a new entry at once, as its loop runs over the
// whole array, but KeywordTopic can return it only when a grid cell holds its name.
constexpr QualityTopic kPlanets[] = {
    {"Sun",
     "Your ego, the inner you, your essence, the unchanging part of you - the calm, steady, "
     "deep and lasting force felt within you, enabling you to exert willpower, make decisions "
     "and direct all the other parts (planets) of your life. It shows where you shine and what "
     "you must become in order to feel truly yourself.",
     "Rulership", "Dictativeness", "Power"},
    {"Moon",
     "Your emotional responses based on past experiences and unconscious habit patterns that "
     "you have developed. It shows how you react before you think, what makes you feel secure "
     "and how you care for others and for yourself.",
     "Adaptability", "Inconstancy", "Domestic"},
    {"Mercury",
     "Your capacity to collect, sort, classify and communicate the knowledge you gain through "
     "your experiences and your senses. It shows how you think, learn, speak and write, and how "
     "you link one idea with another.",
     "Expression", "Restlessness", "Intellectual"},
    {"Venus",
     "Your capacity to attract and appreciate the things of the world, whether they are "
     "emotional, physical, mental or spiritual things. It shows what you value and love, how "
     "you relate to others and where you find harmony and beauty.",
     "Affection", "Pliancy (bending too easily, taking the easy way out)", "Social"},
    {"Mars",
     "Your desires and aspirations for emotional, physical, mental and spiritual things which "
     "stimulate activity. It shows how you go after what you want, where you spend your energy "
     "and how you meet challenges.",
     "Initiative", "Harshness", "Aggressive"},
    {"Jupiter",
     "The urge for self-improvement through participation in the larger whole. It shows where "
     "you grow and where opportunities come to you. It is also the urge to widen your "
     "understanding of life and to share your good fortune with others.",
     "Benevolence (kindness)", "Conceit", "Religious"},
    {"Saturn",
     "Your ability to find your place in society and function there at a practical level "
     "(referred to as your society ego). It shows where you meet limits, delays and "
     "responsibilities, and where patient effort builds lasting results.",
     "System and organization", "Selfishness", "Safety"},
    {"Uranus",
     "The unconscious urge to become aware of your true inner individuality (the Sun). It shows "
     "where you break free from the old and the expected, and where sudden changes awaken you.",
     "Originality", "Eccentricity", "Individualistic"},
    {"Neptune",
     "The unconscious urge to dissolve the boundaries of your ego-centeredness in order to "
     "'lose yourself' in the 'kingdom of God' within . . . Your superconscious. It shows where "
     "you are most sensitive, inspired and compassionate, and also where you may be confused or "
     "deceived.",
     "Idealism", "Vagueness", "Utopian"},
    {"Pluto",
     "The unconscious urge to transform repressed ego-desire energies into group-desire "
     "energies in order to live out your role in society's evolution. It shows where you meet "
     "crisis, endings and rebirth, and where you find the power to renew yourself completely.",
     "Spirituality", "Inversion (turning things upside down)", "Universal welfare"},
};

// Each body completes an opening such as "In the house where Aries rules the cusp is where:", so
// it has to make sense after "where" and starts in lower case: "you need to grow and develop." The
// later sentences of a body stand on their own and point back to that house with "Here".
constexpr QualityTopic kSigns[] = {
    {"Aries",
     "you need to grow and develop. Here you must take the first step yourself, act with "
     "courage and learn to start things on your own initiative.",
     "Leadership", "Officiousness (minding other people's business, meddling)", "Egotistical"},
    {"Taurus",
     "you need to learn a sense of values and also to be productive and to see the actual "
     "results of your productivity. Here you build slowly and surely, and learn what is truly "
     "worth keeping.",
     "Stability", "Obstinacy", "Possessive"},
    {"Gemini",
     "you need to obtain a variety of experiences and be curious or inquisitive. Here you learn "
     "by asking questions, by talking with others and by trying many things before you settle "
     "on one.",
     "Versatility", "Changeableness", "Thought"},
    {"Cancer",
     "you need growth through instruction and training. Here you need a secure base, and you "
     "learn to nurture others as you were nurtured.",
     "Tenacity", "Touchiness", "Feeling"},
    {"Leo",
     "you feel a need for personal development. Here you need to express yourself creatively, "
     "to be seen and appreciated, and to give warmly from the heart.",
     "Kindness", "Domination", "Will"},
    {"Virgo",
     "you need to separate the wheat from the chaff. Here you learn to discriminate, to refine "
     "your skills and to be of practical service.",
     "Analysis", "Criticism", "Analytical"},
    {"Libra",
     "you have been 'out of balance' in previous lifetimes. Here you must learn to restore "
     "balance through fairness, cooperation and consideration for others.",
     "Affability", "Approbation (always needing approval)", "Equilibrium"},
    {"Scorpio",
     "there is an emotional need for intense involvement and secrecy in order to fulfill your "
     "subconscious needs and those of others. Here you are asked to let go of what is finished "
     "so that something new can be born.",
     "Resourcefulness", "Troublesomeness", "Desire"},
    {"Sagittarius",
     "you need to expand your experiences. Here you seek meaning through travel, study and "
     "belief, and you learn to trust in the future.",
     "Loyalty", "Sportiveness", "Comprehension"},
    {"Capricorn",
     "you need respect and recognition from others. Here you work patiently toward your goals "
     "and learn to accept responsibility and authority.",
     "Diplomacy", "Deceitfulness", "Utility"},
    {"Aquarius",
     "you need to obtain new knowledge in order to break down old ideas from past lifetimes. "
     "Here you learn to think for yourself, to welcome the new and to work with others for the "
     "good of all.",
     "Altruism", "Argumentation", "Knowledge"},
    {"Pisces",
     "you need to allow your intuition to guide you, for you will feel as if you are acting "
     "blindly. Here you learn faith, compassion and surrender to something greater than "
     "yourself.",
     "Sympathy", "Worry", "Belief"},
};

// Topics whose text is shown as it stands: the houses, the elements and
// qualities, and the general paragraphs.
struct PlainTopic {
    // Has to differ from the names of the planets and signs as well: the tables are searched in
    // the order planets, signs, plain topics and the first match returns, so a plain topic called
    // "Sun" would never be reached.
    const char* name;
    // Assigned whole, without heading or quality words. A line break inside it would have to be
    // written into the literal and would not follow the crlf argument.
    const char* text;
};

// Covers the houses of grid column 3, the filled cells of column 4, and Symbolism from column 1.
// Aspects has no entry because its text is put together from several lines. The compiler joins
// neighbouring literals with nothing between them, so a piece that the next one continues needs
// its own blank at the end, or two words run together.
constexpr PlainTopic kPlainTopics[] = {
    {"1st house",
     "Self-awareness, physical body, personality, personal views on life, self-identity, "
     "self-image, early environment."},
    {"2nd house",
     "Money and possessions, values, hidden talents, sense of self-worth, self-esteem."},
    {"3rd house",
     "Community, relatives, neighbors, short journeys, lower mind, communications, knowledge, "
     "early education."},
    {"4th house",
     "The home (the one you make), land, father, new beginnings and end of life, personal "
     "foundations (inner emotional security and self-image)."},
    {"5th house",
     "Pursuit of pleasure, personal interests, love affairs, sports, hobbies, speculation, "
     "teaching, children, drama, creative self-expression, love given, gambling, "
     "publications."},
    {"6th house",
     "Work, service, diet, clothes, physical sickness, physical ability to work, employees."},
    {"7th house", "Marriage, partnerships, open enemies, contracts, group awareness, cooperative "
                  "relationships, law suits."},
    {"8th house",
     "Regeneration, death, taxes, inheritances, sexual energies, latent occult ability, joint "
     "resources, partner's money and possessions, personal sacrifices, alimony, "
     "clairvoyance."},
    {"9th house",
     "Philosophy, religion, law, higher education, ethics, morals, long journeys, spiritual "
     "urges, dreams, higher mind, ideas, understanding and wisdom, in-laws."},
    {"10th house",
     "Profession, mother, reputation, honors, standing in the community, social foundations, "
     "recognition, personal achievements, authority figures, politicians."},
    {"11th house",
     "Friends, hopes, goals, ambitions, wishes, social groups, associations, love received, "
     "partner's children, humanitarian interests."},
    {"12th house",
     "Hidden enemies, self-undoing, limitations, frustration, institutions, places of "
     "confinement, secrets, unconscious mind, subconscious memory, subconscious habit patterns "
     "from the past, mental illness, karmic debts, self-deception."},
    {"Fire",
     "Inspiration, spiritual power, impulse, drive, dynamic energy, enthusiasm, motivation of "
     "power and conviction. The leader."},
    {"Earth", "Practicality, materialism, values, objective activity. The builder."},
    {"Air",
     "Intellectual and social inclinations, communication, relationships, thinking, planning. "
     "The communicator."},
    {"Water",
     "Emotions, spiritual and psychic qualities, subjective phase of human nature, desire. The "
     "nurturer."},
    {"Cardinal",
     "Initiates action, forceful activity, concerned about the here and now, lives in the "
     "moment, starts things."},
    {"Fixed",
     "Determined, persistent, stable, stubborn, slow to change, gives willpower and fixity of "
     "purpose, goal and future-oriented, keeps things going."},
    {"Common",
     "Flexible, adaptable, uses lessons from past experience to make decisions now, jumps from "
     "thing to thing, may live in the past."},
    {"General 1",
     "Astrology is the study of the effects of planetary forces upon man. The chart of your "
     "birth is a map of the heavens drawn for the moment and the place of your first breath. It "
     "shows the Sun, the Moon and the planets in the signs of the zodiac and in the houses of "
     "the horoscope. The chart does not compel you; it describes the energies you were born "
     "with and the ways in which you are inclined to use them. How you use them is always your "
     "own choice."},
    {"General 2",
     "The Law of Consequence, 'Ye shall reap what ye sow', works in harmony with the planets. "
     "What you meet in life reflects the causes you have set in motion, in this lifetime and "
     "before it. The planets do not reward or punish; they show the timing and the nature of "
     "the lessons you have come to learn. Difficult aspects point to debts still to be paid "
     "and strengths still to be built, easy aspects to talents already earned. Seen in this "
     "way, each experience is an opportunity for growth."},
    {"General 3",
     "Astrology consists of 3 factors - the houses, the signs, and the planets. The planets "
     "show what acts: the different drives and energies within you. The signs show how they "
     "act: the manner that each energy takes on. The houses show where they act: the "
     "departments of life in which those energies are expressed. The aspects between the "
     "planets show how the energies work together, in harmony or in tension. Reading a chart "
     "means putting these factors together into one picture."},
    {"Symbolism",
     "Think of the planets as representing the actors in a play. The signs are the roles and "
     "costumes the actors wear, which shape how each one speaks and moves. The houses are the "
     "stage settings, the scenes of life in which the action takes place. The aspects are the "
     "relationships between the actors, showing who works together and who is in conflict. You "
     "are the director of the play: by understanding each actor, role and scene, you can bring "
     "out the best performance of all."},
};

// The aspect pairs, padded so that they line up in the message box's font.
constexpr const char* kAspectLines[] = {
    "Conjunction    =  Prominence      Semi-sextile =  Growth",
    "Sextile            =  Opportunity       Square         =  Obstacle",
    "Trine               =  Luck                 Quincunx     =  Expansion",
    "Semi-square   =  Friction              Opposition   =  Separation",
    "Sesquisquare =  Agitation            Parallel        =  Intensity",
};

// Shared by planets and signs so that both end in the same three labelled lines. The line break
// stands between the lines and not after the last: for the Sun they read "Best quality:
// Rulership", "Worst quality: Dictativeness" and "Thought series: Power".
QString Qualities(const QualityTopic& t, const QString& crlf) {
    // QLatin1String takes each byte as one character, so the table texts have to stay plain ASCII:
    // an accented letter in a UTF-8 source file would come out as two characters.
    return QStringLiteral("Best quality: ") + QLatin1String(t.best) + crlf +
           QStringLiteral("Worst quality: ") + QLatin1String(t.worst) + crlf +
           QStringLiteral("Thought series: ") + QLatin1String(t.thought);
}

} // namespace

// Row and column count from 1: (1, 1) is "Sun", (8, 4) is "Common" and (12, 3) is "12th house".
QString KeywordTopic(int row, int column) {
    // A position outside the grid gives a null string, while a blank cell such as (5, 4) gives an
    // empty one; isEmpty() is true for both, so a caller can treat them alike. Without this test
    // (0, 1) would read before the start of the array.
    if (row < 1 || row > kKeywordRows || column < 1 || column > kKeywordColumns)
        return QString();
    return QLatin1String(kGrid[row - 1][column - 1]);
}

// Gives true with the whole text, or false with text left untouched, so a caller that ignores the
// result may show the previous topic again. An empty topic equals no name and ends in false, which
// covers the blank cells of the grid.
bool KeywordTopicText(const QString& topic, const QString& crlf, QString& text) {
    for (const QualityTopic& p : kPlanets)
        if (topic == QLatin1String(p.name)) {
            // The first crlf ends the body's last line and the second leaves an empty line before
            // the qualities.
            text = QLatin1String(p.body) + crlf + crlf + Qualities(p, crlf);
            return true;
        }
    for (const QualityTopic& s : kSigns)
        if (topic == QLatin1String(s.name)) {
            text = QStringLiteral("In the house where ") + QLatin1String(s.name) +
                   QStringLiteral(" rules the cusp is where:") + crlf + crlf +
                   QLatin1String(s.body) + crlf + crlf + Qualities(s, crlf);
            return true;
        }
    for (const PlainTopic& t : kPlainTopics)
        if (topic == QLatin1String(t.name)) {
            text = QLatin1String(t.text);
            return true;
        }
    if (topic == QLatin1String("Aspects")) {
        // Needed because the loop below appends, where the other branches assign: without it,
        // whatever the caller's string held before would stay in front.
        text.clear();
        // Each line gets its crlf, the last one too, so this text ends with a line break, unlike
        // the others. The five lines hold ten aspects, two to a line.
        for (const char* line : kAspectLines)
            text += QLatin1String(line) + crlf;
        return true;
    }
    return false;
}

bool ComposeKeywordText(Context& c, const QString& topic) {
    // KeywordText itself is the output argument, so it keeps its former value when the topic is
    // unknown; the returned false is the only sign of that.
    return KeywordTopicText(topic, c.shell.Crlf, c.text.KeywordText);
}

} // namespace zen
