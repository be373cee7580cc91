import { buildQrStylingOptions } from "./qrStylingOptions";

describe("QR styling options", () => {
  it("draws a square black-on-white code with error correction H and no margin", () => {
    const options = buildQrStylingOptions("payload", 600);
    expect(options).toMatchObject({
      width: 600,
      height: 600,
      margin: 0,
      data: "payload",
      qrOptions: { errorCorrectionLevel: "H" },
      dotsOptions: { color: "#000000", type: "rounded" },
      cornersSquareOptions: { color: "#000000", type: "extra-rounded" },
      cornersDotOptions: { color: "#000000", type: "rounded" },
      backgroundOptions: { color: "#ffffff" },
    });
  });

  it("puts the logo in the middle at 0.3 of the size, and no centre image without it", () => {
    expect(buildQrStylingOptions("p", 192, "data:image/png;base64,AAAA")).toMatchObject({
      image: "data:image/png;base64,AAAA",
      imageOptions: { imageSize: 0.3, margin: 0, hideBackgroundDots: true },
    });
    const plain = buildQrStylingOptions("p", 192, undefined);
    expect(plain.image).toBeUndefined();
    expect(plain.imageOptions).toBeUndefined();
  });
});
