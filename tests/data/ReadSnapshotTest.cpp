#include "DataFixture.h"
#include "FbError.h"
#include "ReadSnapshot.h"

class ReadSnapshotTest : public DataFixture {};

// What another workstation commits after the snapshot began stays unseen
// by it, and the snapshot refuses to write.
TEST_F(ReadSnapshotTest, SeesOneMomentAndWritesNothing)
{
    select("INSERT INTO f19note (nota) VALUES ('prima')");
    ReadSnapshot read(*module);
    const QString count = "select count(*) AS n from f19note";
    EXPECT_EQ(read.select(count).value(0, "n").toInt(), 1);

    const auto other = secondModule();
    selectRows(*other, "INSERT INTO f19note (nota) VALUES ('dopo')");
    EXPECT_EQ(read.select(count).value(0, "n").toInt(), 1);
    EXPECT_EQ(select(count).value(0, "n").toInt(), 2);

    EXPECT_THROW(read.select("UPDATE f19note SET nota='x'"), fb::Error);
}
