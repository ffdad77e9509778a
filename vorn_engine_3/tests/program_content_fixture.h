// An engine started on the program's own content: every script of the content folder, the
// generated art, fonts and sounds, for tests that check what the content gives.
#pragma once

#include "engine_fixture.h"
#include "program_content.h"

namespace vorn_test {

class ProgramContentFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CopyAllProgramContent(root_ / "program");
        ASSERT_TRUE(vorn_engine::InitCore());
    }
};

}  // namespace vorn_test
