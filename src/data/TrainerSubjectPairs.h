#pragma once
// The trainer-subject-course pairs (f08doc_mat): which trainer teaches
// which subject in which course. Their page adds and removes them; a
// distribution asks whether its trainer is paired with its subject.

#include <QVariant>

class Tdm;

struct TrainerSubjectPair {
    QVariant trainer, subject, course;
};

bool pairExists(Tdm &dm, const TrainerSubjectPair &pair);
// The trainer is paired with the subject in some course.
bool teachesSubject(Tdm &dm, qint64 trainer, qint64 subject);
// Throw fb::Error with the server's text.
void addPair(Tdm &dm, const TrainerSubjectPair &pair);
void removePair(Tdm &dm, const TrainerSubjectPair &pair);
