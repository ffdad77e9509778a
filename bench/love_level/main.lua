-- A LÖVE scene of the work of one level frame, for bench/level_vs_love.sh: an opaque 1024x1024
-- backdrop, a 16x11 board of translucent cell tiles and borders under about 200 animated chips,
-- two panels, at 60 frames a second. It counts its frames into the file named by
-- LOVE_LEVEL_FRAMES.
local backdrop, tile, border, chip, panel
local columns, rows, cell = 16, 11, 48
local t, frames = 0, 0
local frames_file = os.getenv("LOVE_LEVEL_FRAMES")

-- A size x size picture made by the function of each pixel's place.
local function picture(width, height, pixel)
    local data = love.image.newImageData(width, height)
    data:mapPixel(function(x, y) return pixel(x / width, y / height) end)
    return love.graphics.newImage(data)
end

function love.load()
    backdrop = picture(1024, 1024, function(u, v) return 0.2 + 0.3 * u, 0.3 + 0.2 * v, 0.5, 1 end)
    tile = picture(cell, cell, function() return 0.9, 0.9, 1, 0.35 end)
    border = picture(cell, 8, function() return 0.8, 0.9, 1, 0.8 end)
    chip = picture(cell, cell, function(u, v)
        local d = (u - 0.5) ^ 2 + (v - 0.5) ^ 2
        return 1, 0.6 * u, 0.3 * v, d < 0.2 and 1 or 0
    end)
    panel = picture(256, 128, function() return 0.6, 0.45, 0.3, 0.9 end)
end

function love.update(dt)
    t = t + dt
end

function love.draw()
    love.graphics.draw(backdrop, 0, 0)
    local left, top = (1024 - columns * cell) / 2, 160
    for c = 0, columns - 1 do
        for r = 0, rows - 1 do
            local x, y = left + c * cell, top + r * cell
            love.graphics.draw(tile, x, y)
            if r == 0 then love.graphics.draw(border, x, y - 8) end
        end
    end
    for i = 0, columns * rows - 1 do
        local c, r = i % columns, math.floor(i / columns)
        local bob = math.sin(t * 3 + i) * 2
        love.graphics.draw(chip, left + c * cell + cell / 2, top + r * cell + cell / 2 + bob,
                           math.sin(t + i) * 0.05, 1, 1, cell / 2, cell / 2)
    end
    love.graphics.draw(panel, 16, 16)
    love.graphics.draw(panel, 1024 - 272, 16)
    frames = frames + 1
    if frames_file and frames % 30 == 0 then
        local out = io.open(frames_file, "w")
        if out then out:write(frames, "\n") out:close() end
    end
end

dofile(love.filesystem.getSource() .. "/../love_capped_run.lua")
